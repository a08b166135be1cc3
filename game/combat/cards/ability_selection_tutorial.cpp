// How the ability selection teaches the roulette on the very first level.

#include "engine/render/camera.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/ui.h"
#include "game/combat/cards/ability_selection_view_controller.h"
#include "game/combat/cards/ability_selection_view_element.h"
#include "game/combat/roulette/ability_roulette_segment_behaviour.h"
#include "game/shell/flow/camera_controller.h"

namespace game {

namespace {

// Game seconds.
constexpr float SpotlightDelay = 0.25f;
constexpr float HandInterval = 0.75f;
constexpr float HandShrinkTime = 0.25f;
constexpr float CaptionFadeTime = 0.2f;
constexpr float TakeOffDelay = 0.35f;
constexpr float FlightTime = 1;
constexpr float RestTime = 0.35f;

Vec3 ScreenPoint(const SceneObject& object) {
    return {Vec2{CameraController::MainCamera()->WorldToScreenPoint(object.Position())}, 0};
}

}  // namespace

void AbilitySelectionView::StartTutorial() {
    StartRoutine(SpotlightSegment());
    _handSwitching = StartRoutine(SwitchHands());
    for (const auto& pulse : cardScaleAnimations) pulse->Play();
}

Routine AbilitySelectionView::SwitchHands() {
    const auto isDealt = [](const auto& card) { return card->Object().IsActiveSelf(); };
    const int count = std::min(int(hands.size()), int(std::count_if(elements.begin(), elements.end(), isDealt)));
    for (int shown = 0; count > 0; shown = (shown + 1) % count) {
        for (int i = 0; i < count; ++i) hands[i]->SetActive(i == shown);
        co_await Seconds(HandInterval);
    }
}

Routine AbilitySelectionView::SpotlightSegment() {
    co_await Seconds(SpotlightDelay);
    // It follows, since the camera is still moving in on the gun.
    while (Model().FirstPickSegment) {
        dimmer->SetActive(false);
        unmask->SetActive(true);
        unmask->SetPosition(ScreenPoint(Model().FirstPickSegment->Object()));
        co_await NextFrame();
    }
}

Routine AbilitySelectionView::PlayRouletteTutorial(Ref<AbilitySelectionViewElement> card, Action onTutorialCompleted) {
    _handSwitching.Stop();
    for (const auto& pulse : cardScaleAnimations) pulse->Kill();
    // The pick is made: only the card and the roulette that it flies to are left to look at.
    tween::Fade(caption, 0, CaptionFadeTime);
    for (const auto& hand : hands) {
        tween::Scale(hand, 0, HandShrinkTime).Ease(Ease::InBack).OnComplete(this, [hand] { hand->SetActive(false); });
    }
    for (const auto& other : elements) {
        if (other != card) other->ScaleDown();
    }
    co_await Seconds(TakeOffDelay);

    // Or the row would put the card back in its place.
    if (const auto row = container->Get<Layout>()) row->SetEnabled(false);
    card->DownToIconOnly(FlightTime);
    const Vec3 start = card->Object().Position();
    for (float elapsed = 0; elapsed < FlightTime + RestTime; elapsed += Time::Delta()) {
        if (Model().FirstPickSegment) {
            const Vec3 target = ScreenPoint(Model().FirstPickSegment->Icon()->Object());
            card->Object().SetPosition(glm::mix(start, target, Clamp01(elapsed / FlightTime)));
        }
        co_await NextFrame();
    }
    card->Object().SetActive(false);
    onTutorialCompleted();
}

}  // namespace game
