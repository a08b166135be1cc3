/*
 * Runs one day tile of the login bonus: it fills in the day and reward, sets which parts show for
 * each look, and plays the opening. Initialize must come first, since Unlock reads the reward
 * stored there to decide whether coins fly. Both end in SetLook, so the visible state is set in
 * one place.
 */
#include "game/meta/login/login_reward_element.h"

#include "engine/particles/particle_system.h"
#include "game/shell/coins/moving_coins_element.h"
#include "game/shell/state/asset_controller.h"

namespace game {

namespace {

constexpr float PulseScale = 0.8f;
constexpr float PulseTime = 0.5f;
constexpr float RipTime = 0.75f;
constexpr float UncoverTime = 0.25f;
constexpr float ShowTime = 1;

}  // namespace

void LoginRewardElement::Describe(Type<LoginRewardElement>& type) {
    using Tile = LoginRewardElement;
    type.Required("dayText", &Tile::dayText)
        .Required("rewardImage", &Tile::rewardImage)
        .Required("rewardAmountText", &Tile::rewardAmountText)
        .Required("claimedCheckIcon", &Tile::claimedCheckIcon)
        .Required("hidder", &Tile::hidder)
        .Required("questionMarkText", &Tile::questionMarkText)
        .Required("highlight", &Tile::highlight)
        .Required("ripParticle", &Tile::ripParticle)
        .Required("movingCoins", &Tile::movingCoins);
}

void LoginRewardElement::Initialize(const Reward& reward, int day, Look look) {
    _reward = reward;
    dayText->SetText(fmt::format("DAY {}", day));
    rewardImage->SetSprite(AssetController::Instance()->GetRewardIcon(reward.rewardType));
    rewardAmountText->SetText(reward.AmountText());
    movingCoins->Initialize();
    SetLook(look);
}

void LoginRewardElement::SetLook(Look look) {
    hidder->SetActive(look != Look::Claimed);
    // Unlock shrinks the cover to 0, so its size is restored here for the next time it is shown.
    hidder->SetLocalScale(1);
    claimedCheckIcon->SetActive(look == Look::Claimed);
    highlight->SetActive(look == Look::Candidate);
    StopPulse();
    if (look != Look::Candidate) return;
    tween::Scale(questionMarkText, PulseScale, PulseTime).Ease(Ease::InOutSine).Loops(Tween::Forever, LoopType::Yoyo);
}

// A killed tween leaves the mark at whatever size it had reached, hence the reset to 1.
void LoginRewardElement::StopPulse() {
    tween::Kill(questionMarkText);
    questionMarkText->SetLocalScale(1);
}

// Takes 0.75 + 0.25 + 1 = 2 seconds in all. Coins move only for a money reward, once the cover is
// gone.
Routine LoginRewardElement::Unlock() {
    StopPulse();
    ripParticle->Play();
    co_await Seconds(RipTime);
    tween::Scale(hidder, 0, UncoverTime).Ease(Ease::InBack);
    co_await Seconds(UncoverTime);
    if (_reward.rewardType == RewardType::Money) movingCoins->Play();
    co_await Seconds(ShowTime);
    SetLook(Look::Claimed);
}

}  // namespace game
