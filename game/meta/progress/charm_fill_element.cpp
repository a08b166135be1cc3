/*
 * Fills the next charm's icon from the progress at the current completed level count to the
 * progress one level further on. OnEnable picks the charm, lets Initialize draw the starting
 * state, and then animates the icon and percentage together; OnDisable ends the animation.
 */
#include "game/meta/progress/charm_fill_element.h"

#include "engine/ui/ui.h"
#include "game/meta/collections/charm_controller.h"
#include "game/shell/state/player_data.h"

namespace game {

namespace {

constexpr float FillTime = 1;

}  // namespace

void CharmFillElement::Describe(Type<CharmFillElement>& type) {
    type.Required("charmOutlineImage", &CharmFillElement::charmOutlineImage)
        .Required("charmIconImage", &CharmFillElement::charmIconImage)
        .Required("percentageText", &CharmFillElement::percentageText);
}

void CharmFillElement::Initialize(const CharmData& nextCharm) {
    // Both images share one sprite. Only the icon's fill amount changes, so the outline keeps the
    // whole shape in view.
    charmOutlineImage->SetSprite(nextCharm.CharmIcon());
    charmIconImage->SetSprite(nextCharm.CharmIcon());
    currentProgress =
        CharmController::Instance()->GetCharmProgressByLevel(nextCharm.CharmId, PlayerData::CompletedLevelCount());
    charmIconImage->SetFillAmount(currentProgress);
    percentageText->SetText(fmt::format("{}%", currentProgress * 100));
}

void CharmFillElement::OnEnable() {
    const CharmController& charms = *CharmController::Instance();
    const Asset<CharmData> next = charms.GetNextCharmToUnlock();
    if (!next) return Object().SetActive(false);
    Initialize(*next);

    const float target = charms.GetCharmProgressByLevel(next->CharmId, PlayerData::CompletedLevelCount() + 1);
    const auto show = [this](float progress) {
        charmIconImage->SetFillAmount(progress);
        // Cut down rather than rounded, so 99.6 shows as 99% and 100% appears only at a full
        // charm.
        percentageText->SetText(fmt::format("{}%", TruncateToInt(progress * 100)));
    };
    tween::Value(this, currentProgress, target, FillTime, show).OnComplete(this, [target] {
        if (target == 1) Log::Info("Next charm unlocked");
    });
    // A full charm puts the stored progress back to 0. Initialize overwrites it at the next
    // appearance in either case.
    currentProgress = target == 1 ? 0 : target;
}

void CharmFillElement::OnDisable() {
    // The tween is keyed to this element, so this stops it from updating a hidden picture.
    tween::Kill(this);
}

}  // namespace game
