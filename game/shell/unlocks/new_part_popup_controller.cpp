/*
 * Compares a gun part with the one held before, by level and stats, while RecordingArea films the
 * new part into the shared texture that the popup displays. Bind fills the view and starts the
 * filming, and Unbind ends it. Confirming closes the controller, which unmounts itself once
 * closed; the caller's callback waits for Dispose.
 */
#include "game/shell/unlocks/new_part_popup_controller.h"

#include "engine/render/render_texture.h"
#include "engine/ui/ui.h"
#include "framework/ui/ui_system.h"
#include "game/combat/gun/parts/weapon_part_behaviour.h"
#include "game/shell/state/asset_controller.h"
#include "game/shell/unlocks/recording_area.h"
#include "game/shell/unlocks/stat_comparison.h"

namespace game {

void NewPartPopupController::Close() {
    // Registered before the base class starts to close, so that the unmounting is in place even if
    // the closing ends at once.
    OnClosed({this, [this] { UISystem::Unmount(this); }});
    UiController::Close();
}

void NewPartPopupController::Dispose() {
    // The member is emptied before the call, so a Dispose that the callback itself sets off cannot
    // run it again.
    std::exchange(CallbackAction, {})();
    UiController::Dispose();
}

void NewPartPopupView::Describe(Type<NewPartPopupView>& type) {
    type.Base<PopupView>()
        .Required("oldLevelText", &NewPartPopupView::oldLevelText)
        .Required("newLevelText", &NewPartPopupView::newLevelText)
        .Required("stats", &NewPartPopupView::stats)
        .Required("confirmButton", &NewPartPopupView::confirmButton)
        .Required("rawImage", &NewPartPopupView::rawImage)
        .Field("previewScale", &NewPartPopupView::previewScale)
        .Action("OnConfirmButtonClicked", &NewPartPopupView::OnConfirmButtonClicked);
}

void NewPartPopupView::OnConfirmButtonClicked() {
    confirmButton->SetInteractable(false);
    Controller().Close();
}

void NewPartPopupView::Bind() {
    const auto& [oldPart, newPart] = Model();
    confirmButton->SetInteractable(true);
    RecordingArea::Instance()->Record(newPart->Object(), previewScale);
    _isFilming = true;
    // Without an old part the level reads "+0" and the old column of stats shows default bonuses.
    oldLevelText->SetText(StatComparison::Format(oldPart ? float(oldPart->Level()) : 0));
    newLevelText->SetText(StatComparison::Format(float(newPart->Level())));
    stats->Show(oldPart ? oldPart->StatsBonuses() : GunPartStatsBonuses{}, newPart->StatsBonuses());
    rawImage->SetTexture(AssetController::Instance()->Rentex512);
}

void NewPartPopupView::Unbind() {
    // The stage is shared, so only a recording that this view's Bind began is ended here, and only
    // once.
    if (std::exchange(_isFilming, false)) RecordingArea::Instance()->EndRecording();
}

}  // namespace game
