/*
 * Paints the level strip from the number of completed levels and hands over a mystery box halfway
 * through a ten-level round. `Refresh` repaints the slots whenever that number changes, while
 * `OnLevelInitialized` decides whether a box is due. A due box goes through `PlayBoxAnimation` and
 * then `PresentBox`, after the offers if there are some to show. Two saved values carry it across
 * restarts: the level at which a box was last presented, and whether one is still owed.
 */
#include "game/meta/progress/level_progress_indicator_view.h"

#include "engine/scene/screen.h"
#include "engine/ui/ui.h"
#include "framework/saved/saved.h"
#include "framework/services/coroutine_controller.h"
#include "game/merge/armory/weapon_inventory_panel_controller.h"
#include "game/meta/progress/level_progress_slot_element.h"
#include "game/monetisation/offers/offer_controller.h"
#include "game/runner/level/level_behaviour.h"
#include "game/shell/flow/scene_controller.h"
#include "game/shell/hud/ui_controller.h"
#include "game/shell/state/player_data.h"

namespace game {

namespace {

constexpr auto GivenLevelKey = "MysteryItemGivenLevel";
constexpr auto BoxOwedKey = "ShouldGiveMysteryItem";

constexpr int LevelsPerRound = 10;
constexpr int BoxLevel = 5;  ///< Within a round.

constexpr float FlightTime = 0.5f;
constexpr float GrowDelay = 0.25f;
constexpr float GrowTime = 0.2f;
constexpr float PresentedScale = 3;
constexpr float HoldTime = 0.75f;
constexpr float ShrinkTime = 0.5f;

}  // namespace

void LevelProgressIndicatorView::Describe(Type<LevelProgressIndicatorView>& type) {
    using Strip = LevelProgressIndicatorView;
    type.Required("container", &Strip::container)
        .Required("slots", &Strip::slots)
        .Required("reward", &Strip::reward)
        .Required("bonusLevelIcon", &Strip::bonusLevelIcon)
        .Required("lootBoxIcon", &Strip::lootBoxIcon);
}

void LevelProgressIndicatorView::OnEnable() {
    Refresh();
    PlayerData::CompletedLevelCountChanged.Subscribe(this, &LevelProgressIndicatorView::Refresh);
    WeaponInventoryPanelView::WeaponInventoryPanelActiveChanged.Subscribe(
        this, [this](bool open) { container->SetActive(!open); });
    SceneController::LevelInitialized.Subscribe(this, &LevelProgressIndicatorView::OnLevelInitialized);
    LevelBehaviour::Started.Subscribe(this, [this] { container->SetActive(false); });
    LevelBehaviour::Completed.Subscribe(this, [this] { _completedAtLeastOneLevel = true; });
}

void LevelProgressIndicatorView::OnDisable() {
    PlayerData::CompletedLevelCountChanged.Unsubscribe(this);
    WeaponInventoryPanelView::WeaponInventoryPanelActiveChanged.Unsubscribe(this);
    SceneController::LevelInitialized.Unsubscribe(this);
    LevelBehaviour::Started.Unsubscribe(this);
    LevelBehaviour::Completed.Unsubscribe(this);
}

void LevelProgressIndicatorView::Refresh() {
    const int completed = PlayerData::CompletedLevelCount();
    const int count = int(slots.size());
    // Counts from the last completed level: with ten slots, 13 completed levels give (13 - 1) % 10
    // = 2, so slots 0 and 1 are full, slot 2 is in progress and the rest are empty. With 0
    // completed the result is -1, which no index matches, and the whole strip is empty.
    const int current = (completed - 1) % count;
    for (int i = 0; i < count; ++i) {
        if (i < current) {
            slots[i]->SetFull();
        } else if (i == current) {
            slots[i]->SetInProgress();
        } else {
            slots[i]->SetEmpty();
        }
    }
    const int inRound = completed % LevelsPerRound;
    // 13 % 10 = 3 shows the box; 6 to 9, and 0 at the end of a round, show the bonus level.
    reward->SetRewardIcon(inRound >= 1 && inRound <= BoxLevel ? lootBoxIcon : bonusLevelIcon);
}

void LevelProgressIndicatorView::OnLevelInitialized() {
    const int completed = PlayerData::CompletedLevelCount();
    if (completed > 0) container->SetActive(true);

    const int inRound = completed % LevelsPerRound;
    // The stored level keeps a second setup at the same count from giving another box: at 15
    // completed with 5 stored the box is new, with 15 stored it is not.
    const bool isNewBox = inRound == BoxLevel && Saved::Read(GivenLevelKey, 0) != completed;
    if (!isNewBox && Saved::Read(BoxOwedKey, 0) != 1) {
        if (completed > 0 && inRound == 0) reward->ScaleUpDownLoop();
        return;
    }

    CoroutineController::DoAfterFrame({this, [] { UiController::Instance()->ToggleStartButton(false); }});
    const auto offers = OfferController::Instance()->GetOffersToShow(completed);
    if (_completedAtLeastOneLevel && offers && !offers->empty()) {
        Log::Info("Offers to show before box animation");
        OfferController::AllOffersEnded.Subscribe(this, &LevelProgressIndicatorView::PlayBoxAnimation);
    } else {
        PlayBoxAnimation();
    }
    // From here the box is owed until the end of `PresentBox` writes 0, so a game closed during
    // the offers or the animation plays it again later.
    Saved::Write(BoxOwedKey, 1);
}

void LevelProgressIndicatorView::PlayBoxAnimation() {
    // Dropped first, or the box would play again the next time offers end.
    OfferController::AllOffersEnded.Unsubscribe(this);
    Saved::Write(GivenLevelKey, PlayerData::CompletedLevelCount());
    reward->ScaleUpDown({this, &LevelProgressIndicatorView::PresentBox});
}

void LevelProgressIndicatorView::PresentBox() {
    const Ref<Image> picture = reward->GetDuplicateImage();
    // A box that is owed from an earlier level finds the bonus level's icon in the slot.
    picture->SetSprite(lootBoxIcon);
    const Ref<SceneObject> box = picture->Object();
    // Flight and scaling run side by side: the box lands at 0.5 s, reaches full size at 0.25 + 0.2
    // = 0.45 s, holds until 1.2 s and has shrunk away at 1.7 s.
    tween::Move(box, Vec3{Screen::Size() / 2.f, 0}, FlightTime);
    tween::MakeSequence(box)
        .AppendInterval(GrowDelay)
        .Append(tween::Scale(box, PresentedScale, GrowTime))
        .AppendInterval(HoldTime)
        .Append(tween::Scale(box, 0, ShrinkTime).Ease(Ease::InBack))
        .OnComplete(this, [box] {
            box->Destroy();
            Saved::Write(BoxOwedKey, 0);
            BoxAnimationEnded.Raise();
            UiController::Instance()->ToggleStartButton(true);
        });
}

}  // namespace game
