#pragma once

#include <vector>

#include "game/prelude.h"

namespace engine {
class MeshRenderer;
}

namespace game {

/// A belt in the lane that speeds the runner up or slows it down. Every renderer on and below its object scrolls.
class ConveyorBehaviour : public Component {
public:
    /// The runner steps on or off a belt that runs with it (+1) or against it (-1).
    static inline StaticEvent<int> Enter;
    static inline StaticEvent<int> Exit;

    static void Describe(Type<ConveyorBehaviour>& type);

    int Direction() const { return direction ? 1 : -1; }

private:
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    bool direction = true;                 ///< True runs with the runner.
    float conveyorAnimationSpeed = 1.25f;  ///< Repeats of the texture a second.

    float _t = 0;
    std::vector<Ref<MeshRenderer>> _renderers;
};

}  // namespace game
