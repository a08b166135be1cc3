/*
 * Offers the next charm to unlock. The controller has the charm recorded and opens the view, which
 * shows a render texture, the name and a comparison of stats. A successful ad result unlocks and
 * equips the charm and closes the popup, while a refusal only closes it. No step stores the charm:
 * each asks `NextCharm` again, so the answer must stay the same until the unlock.
 */
#include "game/shell/unlocks/new_charm_popup_controller.h"

#include <cctype>

#include "engine/render/render_texture.h"
#include "engine/ui/ui.h"
#include "framework/services/audio.h"
#include "framework/ui/ui_system.h"
#include "game/combat/gun/parts/weapon_charm_behaviour.h"
#include "game/meta/collections/charm_controller.h"
#include "game/meta/collections/charm_types.h"
#include "game/monetisation/ads/rewarded_button_element.h"
#include "game/shell/hud/ui_controller.h"
#include "game/shell/state/asset_controller.h"
#include "game/shell/state/player_data.h"
#include "game/shell/unlocks/recording_area.h"
#include "game/shell/unlocks/stat_comparison.h"

namespace game {

namespace {

constexpr float CharmScale = 7.5f;

Asset<CharmData> NextCharm() {
    return CharmController::Instance()->GetNextCharmToUnlock();
}

GunPartStatsBonuses BonusesOf(const Asset<CharmData>& charm) {
    // A missing charm counts as default bonuses, so a charm without a predecessor can still be
    // compared.
    return charm ? charm->CharmPrefab->StatsBonuses() : GunPartStatsBonuses{};
}

/// "WIZARD HAT" for `WizardHat`.
std::string NameOf(const CharmData& charm) {
    std::string name;
    for (const char letter : EnumName(CharmTypes(charm.CharmId))) {
        // The test on `name` keeps the first capital from putting a space in front.
        if (std::isupper(letter) && !name.empty()) name += ' ';
        name += char(std::toupper(letter));
    }
    return name;
}

}  // namespace

void NewCharmPopupController::Describe(Type<NewCharmPopupController>& type) {
    type.Base<UiController>().Required("rewardedButton", &NewCharmPopupController::rewardedButton);
}

void NewCharmPopupController::Open() {
    const Asset<CharmData> charm = NextCharm();
    // Goes through the full `Close`, so a caller that relies on `CallbackAction` is not left
    // waiting.
    if (!charm) return Close();
    RecordingArea::Instance()->Record(charm->CharmPrefab.Object(), CharmScale);
    RecordingArea::Instance()->TurnFacingCamera(WeaponCharmBehaviour::Face);
    UiController::Open();
    rewardedButton->Resolved.Subscribe(this, &NewCharmPopupController::OnAdResolved);
}

void NewCharmPopupController::Close() {
    // Comes first, so that an ad result during the closing cannot unlock another charm.
    rewardedButton->Resolved.Unsubscribe(this);
    const auto leave = [this] {
        RecordingArea::Instance()->EndRecording();
        // The action is emptied before it runs, so a second closing cannot repeat it.
        std::exchange(CallbackAction, {})();
        // Comes last, because the steps before it still use this popup.
        UISystem::Unmount(this);
    };
    // Registered before the base closes, so that the end of the closing is not missed.
    OnClosed({this, leave});
    UiController::Close();
}

void NewCharmPopupController::OnAdResolved(bool isAdSuccess) {
    // A failed ad leaves the popup open, and the player can try again or decline.
    if (!isAdSuccess) return;
    // Read before the unlock, after which `NextCharm` may already name the following charm.
    const int charmId = NextCharm()->CharmId;
    CharmController::Instance()->UnlockCharm(charmId);
    PlayerData::SetEquippedCharmId(charmId);
    // Raised after the unlock and the equipping, so listeners find both done.
    NewCharmPopupCharmUnlocked.Raise(charmId);
    Close();
}

void NewCharmPopupView::Describe(Type<NewCharmPopupView>& type) {
    type.Base<PopupView>()
        .Required("charmNameText", &NewCharmPopupView::charmNameText)
        .Required("stats", &NewCharmPopupView::stats)
        .Required("claimButton", &NewCharmPopupView::claimButton)
        .Required("noThanksButton", &NewCharmPopupView::noThanksButton)
        .Required("rawImage", &NewCharmPopupView::rawImage)
        .Field("audioSource", &NewCharmPopupView::audioSource)
        .Action("OnNoThanksButtonClicked", &NewCharmPopupView::OnNoThanksButtonClicked);
}

void NewCharmPopupView::Open() {
    PopupView::Open();
    if (audioSource) Audio::Instance()->Play(audioSource);
}

void NewCharmPopupView::OnNoThanksButtonClicked() {
    Controller().Close();
}

void NewCharmPopupView::Bind() {
    const Asset<CharmData> charm = NextCharm();
    // Relies on a charm being on offer, which the controller tests before it opens the view.
    charmNameText->SetText(NameOf(*charm));
    stats->Show(BonusesOf(CharmController::Instance()->GetPreviousCharmOfCharm(charm->CharmId)), BonusesOf(charm));
    claimButton->ToggleInteractive(true);
    noThanksButton->SetInteractable(true);
    rawImage->SetTexture(AssetController::Instance()->Rentex512);

    // The claim button can spend a ticket.
    UiController::Instance()->ToggleSkipAdsIndicator(true);
    UiController::Instance()->BringIndicatorsToFront();
}

void NewCharmPopupView::Unbind() {
    // It is unbound again when it is unmounted, and by then the HUD may be back.
    if (!noThanksButton->IsInteractable()) return;
    claimButton->ToggleInteractive(false);
    // Also marks the view as unbound: a second call finds the button off and returns early.
    noThanksButton->SetInteractable(false);
    UiController::Instance()->ToggleSkipAdsIndicator(false);
}

}  // namespace game
