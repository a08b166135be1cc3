#pragma once

#include <array>
#include <map>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

/// What "settings/physics" says.
struct PhysicsSettings {
    static constexpr int MaxLayers = 32;

    static void Describe(Type<PhysicsSettings>& type);

    /// The layers whose colliders notice those of `layer`.
    LayerMask Meeting(Layer layer) const { return {_meeting[layer.index]}; }

    Vec3 gravity{0};
    LayerMask hiddenFromQueries{0};
    /// Colliders on these layers are there only while their body is dynamic.
    LayerMask onlyWhileLoose{0};

private:
    void FillMatrix();

    std::map<std::string, LayerMask> _meets;
    std::array<std::uint32_t, MaxLayers> _meeting{};
};

}  // namespace engine
