/*
 * Reads the physics settings and turns the layers listed under "meets" into a table of bit masks,
 * one for each layer.
 */
#include "engine/physics/simulation/settings.h"

#include "engine/assets/describe.h"

namespace engine {

void PhysicsSettings::Describe(Type<PhysicsSettings>& type) {
    type.Required("gravity", &PhysicsSettings::gravity)
        .Required("meets", &PhysicsSettings::_meets)
        .Field("hiddenFromQueries", &PhysicsSettings::hiddenFromQueries)
        .Field("onlyWhileLoose", &PhysicsSettings::onlyWhileLoose)
        .Check(&PhysicsSettings::FillMatrix);
}

void PhysicsSettings::FillMatrix() {
    for (const auto& [name, others] : _meets) {
        const Layer layer = Layer::Named(name);
        // Entered on both sides, so naming a pair once is enough: if only layer 2 lists 5, row 5
        // still gets the bit of 2.
        _meeting[layer.index] |= others.bits;
        for (int other = 0; other < MaxLayers; ++other) {
            if (others.Contains({other})) _meeting[other] |= LayerMask::Of(layer).bits;
        }
    }
}

}  // namespace engine
