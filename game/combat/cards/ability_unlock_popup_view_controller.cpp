/*
 * Shows one ability's card with a sound, and passes the confirmation on to the model's callback;
 * it does not close itself.
 */
#include "game/combat/cards/ability_unlock_popup_view_controller.h"

#include "framework/services/audio.h"
#include "framework/services/vibrator.h"
#include "game/combat/cards/ability_selection_view_element.h"

namespace game {

void AbilityUnlockPopupView::Describe(Type<AbilityUnlockPopupView>& type) {
    type.Base<PopupView>()
        .Required("abilityCardElement", &AbilityUnlockPopupView::abilityCardElement)
        .Field("audioSource", &AbilityUnlockPopupView::audioSource, ".")
        .Action("OnCloseButtonClicked", &AbilityUnlockPopupView::OnCloseButtonClicked);
}

void AbilityUnlockPopupView::Open() {
    Audio::Instance()->Play(audioSource);
    PopupView::Open();
}

void AbilityUnlockPopupView::OnCloseButtonClicked() {
    Vibrator::Success();
    // Emptied before the call, so the callback cannot be run again from within itself.
    std::exchange(Model().OnAbilityUnlockConfirmed, {})(Model().AbilityData->type);
}

void AbilityUnlockPopupView::Bind() {
    // Level index 0 is the first level, so one star is filled; the highlight stays off.
    abilityCardElement->Init(0, Model().AbilityData, true, false);
}

void AbilityUnlockPopupView::Unbind() {
    abilityCardElement->Dispose();
}

}  // namespace game
