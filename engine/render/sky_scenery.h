#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {

struct Sky;

/// A place for scenery: it gives the `MeshRenderer` beside it a model from the sky in force.
class SkyScenery : public Component {
public:
    static void Describe(Type<SkyScenery>& type);

private:
    void OnFrame() override;

    std::string kind;  ///< A key of `Sky::scenery`. A sky that has none of this kind leaves the place empty.
    int variant = 0;   ///< Counts round the sky's models of that kind.

    const Sky* _sky = nullptr;  ///< The one that it was last dressed for; only compared.
};

}  // namespace engine
