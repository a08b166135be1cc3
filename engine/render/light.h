#pragma once

#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

template <class T>
class Roster;

ENGINE_ENUM(LightType, Directional, Point);

/// A directional light shines along its object's forward axis in place of the sky's sun, whose colour it multiplies.
/// Point lights add to it and cast no shadow; a camera uses the four nearest. Lights count only on layers that it sees.
class Light : public Component {
public:
    static void Describe(Type<Light>& type);

    LightType type = LightType::Directional;
    Color color{1, 1, 1, 1};
    float intensity = 1;
    float range = 10;  ///< Of a point light.

private:
    friend class Roster<Light>;

    void OnEnable() override;

    bool _listed = false;
};

}  // namespace engine
