#pragma once

#include "framework/services/singleton.h"
#include "game/shell/coins/moving_coins_element.h"

namespace game {

/// Sends coins from any point of the screen to the money counter.
class MovingCoinsManager : public Singleton<MovingCoinsManager> {
public:
    static void Describe(Type<MovingCoinsManager>& type) {
        type.Required("movingCoinPrefab", &MovingCoinsManager::movingCoinPrefab);
    }

    /// `position` is a screen point, which is what the position of anything on a screen canvas is. The burst removes
    /// itself after its last coin.
    Ref<MovingCoinsElement> PlayMovingCoinsAnimation(Vec3 position) {
        const Ref<MovingCoinsElement> burst = movingCoinPrefab.Instantiate(Object());
        burst->Object().SetPosition(position);
        burst->Initialize();
        burst->Play({}, {this, [burst] { burst->Object().Destroy(); }});
        return burst;
    }

private:
    Template<MovingCoinsElement> movingCoinPrefab;
};

}  // namespace game
