#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace engine {
class AudioSource;
class Button;
}  // namespace engine

namespace game {

/// The watch-an-ad button. It spends a skip-ad ticket when the player has one and shows a rewarded ad otherwise. A
/// screen sets the reward source, listens to `Resolved` and grants its reward on true.
class RewardedButtonElement : public engine::Component {
public:
    static void Describe(engine::Type<RewardedButtonElement>& type);

    static bool IsRewardedAvailable();
    /// Leaves the overlay as it is.
    void ToggleInteractive(bool isInteractive);
    /// A blackened button shows its overlay and cannot be pressed.
    void ToggleBlacken(bool isBlackenEnabled);
    void SetRewardSource(std::string rewardSource) { rewardedSource = std::move(rewardSource); }

    void OnButtonClicked();
    void OnRewardedAdWatched(bool isSuccess);

    /// A press was accepted.
    engine::Event<> Clicked;
    /// Raised once for each accepted press, with whether the reward is earned.
    engine::Event<bool> Resolved;

    std::string rewardedSource;  ///< Names the screen or button to the ad and to analytics.
    engine::Ref<engine::Button> button;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine CheckAvailability();

    engine::Ref<engine::AudioSource> clickAudioSource;
    engine::Ref<engine::SceneObject> blacken;
    engine::RoutineHandle _availabilityCheck;
};

}  // namespace game
