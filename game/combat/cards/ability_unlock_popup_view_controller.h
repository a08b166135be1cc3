#pragma once

#include "framework/ui/popup_view.h"
#include "framework/ui/ui_controller.h"
#include "game/combat/abilities/weapon_ability_data.h"

namespace engine {
class AudioSource;
}

namespace game {

class AbilitySelectionViewElement;
class AbilityUnlockPopupView;

struct AbilityUnlockPopupViewModel {
    Asset<WeaponAbilityData> AbilityData;
    Callback<AbilityType> OnAbilityUnlockConfirmed;  ///< Runs once. Closing the popup is its job.
};

/// Presents a newly unlocked ability. The hub opens and closes it.
class AbilityUnlockPopupViewController
    : public framework::UiController<AbilityUnlockPopupView, AbilityUnlockPopupViewModel> {};

class AbilityUnlockPopupView : public PopupView<AbilityUnlockPopupViewController> {
public:
    static void Describe(Type<AbilityUnlockPopupView>& type);

    void Open() override;
    void OnCloseButtonClicked();

private:
    void Bind() override;
    void Unbind() override;

    Ref<AbilitySelectionViewElement> abilityCardElement;
    Ref<AudioSource> audioSource;
};

}  // namespace game
