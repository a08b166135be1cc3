#pragma once

#include "engine/ui/ui.h"
#include "game/meta/rewards/reward.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class MovingCoinsElement;

/// The tile of one day. A cover hides its reward until it is claimed.
class LoginRewardElement : public Component {
public:
    enum class Look { Claimed, Candidate, Locked };

    static void Describe(Type<LoginRewardElement>& type);

    void Initialize(const Reward& reward, int day, Look look);
    /// Tears the cover off, and ends with the claimed look.
    Routine Unlock();

private:
    void SetLook(Look look);
    void StopPulse();

    Ref<Text> dayText;
    Ref<Image> rewardImage;
    Ref<Text> rewardAmountText;
    Ref<SceneObject> claimedCheckIcon;
    Ref<SceneObject> hidder;  ///< The cover.
    Ref<SceneObject> questionMarkText;
    Ref<SceneObject> highlight;  ///< Marks the day that comes next.
    Ref<ParticleSystem> ripParticle;
    Ref<MovingCoinsElement> movingCoins;

    Reward _reward;
};

}  // namespace game
