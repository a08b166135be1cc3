#pragma once

#include "framework/ui/ui_controller.h"
#include "game/prelude.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class ButtonElementController;
class GunBehaviour;
class WeaponInventoryPanelView;
class WeaponStatRow;

/// The screen half of the armory; `ArmoryBehaviour` shows the guns behind it.
class WeaponInventoryPanelController : public framework::UiController<WeaponInventoryPanelView> {
public:
    static inline StaticEvent<> CloseButtonClicked;

    static void Describe(Type<WeaponInventoryPanelController>& type);

    void Initialize() override;
    void Dispose() override;
    /// Closes it and then removes it from the screen.
    void UnmountPanel();

private:
    void OnDisable() override { Close(); }
    void OnCloseButtonClicked() { CloseButtonClicked.Raise(); }

    Ref<ButtonElementController> closeButton;
};

/// Names the showcased gun, gives its stats, and asks the stage to browse and to equip.
class WeaponInventoryPanelView : public UiView<WeaponInventoryPanelController> {
public:
    /// Once for each opening and each closing.
    static inline StaticEvent<bool> WeaponInventoryPanelActiveChanged;
    static inline StaticEvent<> PreviousWeaponRequested;
    static inline StaticEvent<> NextWeaponRequested;
    static inline StaticEvent<> WeaponEquipRequested;

    static void Describe(Type<WeaponInventoryPanelView>& type);

    void Open() override;
    void Close() override;

private:
    void Bind() override { SetBrowsable(true); }
    void Unbind() override {}

    void OnPreviousWeaponButtonClicked() { PreviousWeaponRequested.Raise(); }
    void OnNextWeaponButtonClicked() { NextWeaponRequested.Raise(); }
    void OnEquipButtonClicked();

    void OnArmoryWeaponChanging(Ref<GunBehaviour> gun);
    void SetEquipButtonState(const GunBehaviour& gun);
    void ToggleButtonsInteractable(float forHowManySeconds);
    void SetBrowsable(bool browsable);

    Ref<Text> weaponNameText;
    Ref<Button> previousWeaponButton;
    Ref<Button> nextWeaponButton;
    Ref<Button> equipButton;
    Ref<Text> equipButtonText;
    Ref<Text> reachToEndText;  ///< Says how a locked gun is won.
    Ref<WeaponStatRow> power;
    Ref<WeaponStatRow> fireRate;
    Ref<WeaponStatRow> fireRange;

    bool _isActive = false;
};

}  // namespace game
