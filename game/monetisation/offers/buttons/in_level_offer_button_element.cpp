/*
 * Slides an offer button on and off the screen by tweening its anchored position. Two flags govern
 * it, one for an open offer and one for a runner under way, and the button slides in when both
 * hold, whichever came first. Level events set the second flag and then reach the derived class
 * through its hooks.
 */
#include "game/monetisation/offers/buttons/in_level_offer_button_element.h"

#include "engine/ui/ui.h"
#include "game/monetisation/ads/rewarded_button_element.h"
#include "game/runner/level/runner_level_behaviour.h"
#include "game/shell/state/player_data.h"

namespace game {

namespace {

constexpr float SlideTime = 0.5f;
constexpr Vec2 HiddenOffset{50, 0};

}  // namespace

void InLevelOfferButtonElement::Describe(Type<InLevelOfferButtonElement>& type) {
    type.Field("rewardButton", &InLevelOfferButtonElement::rewardButton, ".")
        .Field("rect", &InLevelOfferButtonElement::rect, ".")
        .Field("group", &InLevelOfferButtonElement::group, ".");
}

void InLevelOfferButtonElement::OnCreate() {
    // The position laid out in the scene counts as the shown one, so it must be read before
    // `Close` starts moving the rect.
    _shownPosition = rect->AnchoredPosition();
    LevelBehaviour::Started.Subscribe(this, [this] {
        // Cleared before the hook, because a hook that calls `Open` would otherwise slide the
        // button in before the runner sets off.
        _isUnderWay = false;
        OnLevelStarted();
    });
    RunnerLevelBehaviour::SetOff.Subscribe(this, [this] {
        _isUnderWay = true;
        if (_isOpen) SlideIn();
    });
    LevelBehaviour::Completed.Subscribe(this, [this](bool isSuccess, LevelBehaviour::LevelCompletionTypes type) {
        _isUnderWay = false;
        OnLevelCompleted(isSuccess, type);
    });
    rewardButton->Resolved.Subscribe(this, &InLevelOfferButtonElement::OnRewardedResolved);
    Object().SetActive(false);
    Close();
}

void InLevelOfferButtonElement::Open() {
    if (PlayerData::CompletedLevelCount() == 0 || !Applies()) return Close();
    _isOpen = true;
    if (_isUnderWay) SlideIn();
}

void InLevelOfferButtonElement::Close() {
    _isOpen = false;
    SlideOut();
}

void InLevelOfferButtonElement::SlideIn() {
    group->blocksRaycasts = true;
    Object().SetActive(true);
    // A slide-out still in progress would deactivate the object when it completes.
    tween::Kill(Object());
    tween::AnchoredPosition(rect, _shownPosition, SlideTime).Ease(Ease::OutBack);
}

void InLevelOfferButtonElement::SlideOut() {
    group->blocksRaycasts = false;
    tween::Kill(Object());
    tween::AnchoredPosition(rect, _shownPosition + HiddenOffset, SlideTime).Ease(Ease::InBack).OnComplete(this, [this] {
        Object().SetActive(false);
    });
}

}  // namespace game
