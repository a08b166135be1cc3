/*
 * Shows a hand that acts out a useful move once the player has left the merge screen alone for a
 * while. One routine runs from `Begin` to `End` and counts the idle time; when a hint is found it
 * starts a second routine, which animates the hand until `Hide` stops it. A hint is two screen
 * points, equal for a tap and apart for a drag.
 */
#include "game/merge/grid/idle_hint_hand.h"

#include <map>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/combat/gun/parts/weapon_part_behaviour.h"
#include "game/merge/grid/merge_area_controller.h"
#include "game/merge/grid/merge_slot_behaviour.h"
#include "game/merge/grid/merge_tutorial.h"
#include "game/merge/pieces/rewarded_merge_item_behaviour.h"
#include "game/merge/preview/gun_preview_behaviour.h"
#include "game/merge/purchase/buy_merge_item_button_controller.h"
#include "game/meta/quests/mission_controller.h"
#include "game/shell/hud/ui_controller.h"
#include "game/shell/state/economy_controller.h"

namespace game {

namespace {

constexpr float GlideTime = 1;
constexpr float PauseTime = 0.25f;
constexpr float PressTime = 0.1f;
constexpr float PressScale = 0.8f;
constexpr float ReleaseScale = 1.2f;
constexpr Vec2 BuyButtonOffset{88, -36};  ///< Canvas units from its middle: the lower right, clear of its texts.

Vec2 ScreenPointOf(const Component& thing) {
    return Camera::Main()->WorldToScreenPoint(thing.Object().Position());
}

IdleHintHand::Gesture Between(const Component& from, const Component& to) {
    return {ScreenPointOf(from), ScreenPointOf(to)};
}

}  // namespace

void IdleHintHand::Describe(Type<IdleHintHand>& type) {
    type.Field("area", &IdleHintHand::area, "^")
        .Required("tutorialHintHandImage", &IdleHintHand::tutorialHintHandImage);
}

void IdleHintHand::Begin() {
    _tutorialCoroutine = StartRoutine(IdleTutorialHandRoutine());
}

void IdleHintHand::End() {
    // Stopped before hiding, so that this routine cannot start the animation again afterwards.
    _tutorialCoroutine.Stop();
    Hide();
}

void IdleHintHand::Hide() {
    // Also clears the way for a new hint, as one is sought only while no animation runs.
    _handAnimation.Stop();
    tutorialHintHandImage->SetActive(false);
}

bool IdleHintHand::MayShow() const {
    return MergeTutorial::MergeTutorialCompleted() && MissionController::QuestTutorialCompleted() &&
           area->Preview()->IsInPlainSight();
}

Routine IdleHintHand::IdleTutorialHandRoutine() {
    float idle = 0;
    for (;;) {
        co_await PhysicsStep();
        // Adds one fixed step for each physics step awaited, and starts over while anything is
        // held. At 0.02 s a step, 50 quiet steps make a second.
        idle = Input::AnyHeld() ? 0 : idle + Time::Step;
        if (idle < IdleTime || !MayShow()) {
            Hide();
        } else if (!_handAnimation) {
            // The points are worked out once and kept for as long as the hand shows. With no hint
            // the animation stays unset, so the search repeats at the next step.
            const auto hint = GetTutorialHandStartAndEndPosition();
            if (hint) _handAnimation = StartRoutine(AnimateHand(hint->start, hint->target, GlideTime));
        }
    }
}

std::optional<IdleHintHand::Gesture> IdleHintHand::GetTutorialHandStartAndEndPosition() const {
    // Highest level first, and in slot order within a level.
    std::map<int, std::vector<Ref<MergeItemBehaviour>>, std::greater<>> byLevel;
    for (const auto& slot : area->Slots()) {
        const auto item = slot->CurrentItem();
        // Rewarded items are left out here, and so out of every hint below.
        if (item && !item->Object().Get<RewardedMergeItemBehaviour>()) byLevel[item->ItemLevel()].push_back(item);
    }

    // Boxes are the items of level 0 and come before any other hint. Both ends are the same item,
    // the last in slot order, so the hand presses in place.
    if (const auto boxes = byLevel.find(0); boxes != byLevel.end()) {
        return Between(*boxes->second.back(), *boxes->second.back());
    }
    if (!byLevel.empty()) {
        // The map is sorted downwards, so this is the highest level on the board, and the only one
        // offered to the gun.
        const auto& [level, pieces] = *byLevel.begin();
        const GunPreviewBehaviour& gun = *area->Preview();
        if (gun.WouldTake(level)) return Between(*pieces[0], *gun.GetLowestLevelPartForUpgrade(level));
    }
    // Goes from the highest level down and passes over pieces that cannot rise further. With
    // levels 3, 2, 2, 1 and 1, the hand drags one 2 onto the other.
    for (const auto& [level, pieces] : byLevel) {
        if (pieces.size() >= 2 && !pieces[0]->IsMaxLevel()) return Between(*pieces[0], *pieces[1]);
    }

    const auto button = UiController::Instance()->BuyMergeItemButton();
    // Buying is the last resort; without the button or the means to buy there is no hint.
    if (!button || !EconomyController::Instance()->CanBuyMergeItem()) return {};
    // The offset is in canvas units, so it is scaled before it is added to a screen point.
    const Vec2 point = button->ScreenPoint() + BuyButtonOffset * Canvas::ScaleFactor();
    return Gesture{point, point};
}

Routine IdleHintHand::AnimateHand(Vec2 start, Vec2 target, float duration) {
    const Ref<SceneObject> hand = tutorialHintHandImage;
    hand->SetActive(true);
    for (;;) {
        hand->SetPosition(Vec3{start, 0});
        // The round before ended at `ReleaseScale`, so the size is set back.
        hand->SetLocalScale(1);
        co_await Seconds(PauseTime);
        co_await ScaleOverTime(PressScale, PressTime);
        co_await Seconds(PauseTime);
        for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
            hand->SetPosition(Vec3{Mix(start, target, elapsed / duration), 0});
            co_await NextFrame();
        }
        // The loop stops short of the end: with a duration of 1 and frames of 0.3 s, its last
        // position is at 0.9 of the way.
        hand->SetPosition(Vec3{target, 0});
        co_await ScaleOverTime(ReleaseScale, PressTime);
        co_await Seconds(PauseTime);
        co_await PhysicsStep();
    }
}

Routine IdleHintHand::ScaleOverTime(float endScale, float duration) {
    // Starting from the present scale lets the release grow from 0.8 to 1.2 without a jump.
    const float startScale = tutorialHintHandImage->LocalScale().x;
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta()) {
        tutorialHintHandImage->SetLocalScale(Mix(startScale, endScale, glm::smoothstep(0.f, duration, elapsed)));
        co_await NextFrame();
    }
    tutorialHintHandImage->SetLocalScale(endScale);
}

}  // namespace game
