#pragma once

#include "game/prelude.h"

namespace game {

/// Pushes the runner back when touched, a limited number of times.
class KickBackObstacleBehaviour : public Component {
public:
    static void Describe(Type<KickBackObstacleBehaviour>& type);

    bool CanPush() const { return collisionCount > 0; }

private:
    void OnTriggerEnter(Collider& other) override;
    Routine TurnOff();

    int collisionCount = 0;       ///< Pushes left.
    bool turnoffEnabled = false;  ///< It disappears after the last.
    bool dropMoneyOnCollision = true;
    float _kickBackDistance = 4;  ///< World units.
};

}  // namespace game
