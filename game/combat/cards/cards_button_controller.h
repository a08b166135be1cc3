#pragma once

#include "framework/ui/ui_controller.h"
#include "game/prelude.h"

namespace game {

class ButtonElementController;

/// A HUD button that opens the card collection. It shows only once the player has won an ability.
class CardsButtonController : public framework::UiController<> {
public:
    static void Describe(Type<CardsButtonController>& type);

    void Initialize() override;
    void Open() override;
    void Close() override;
    void Dispose() override;

private:
    void OnWeaponInventoryPanelActiveChanged(bool isActive);

    Ref<SceneObject> container;
    Ref<ButtonElementController> button;
};

}  // namespace game
