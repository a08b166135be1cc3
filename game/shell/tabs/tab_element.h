#pragma once

#include "game/prelude.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

ENGINE_ENUM(TabsViewTabType, None, Armory, Skins, Game, Shop, Cards, Base);

/// One tab of the bar, with its notification dot.
class TabElement : public Component {
public:
    static void Describe(Type<TabElement>& type);

    void OnTabClicked() { TabClicked.Raise(TabType); }

    void SetSelected();
    /// A tab that is not interactable becomes inactive instead.
    void SetNeutral();
    void SetInactive();
    /// Also takes the selected look off.
    void ToggleInteractable(bool interactable);
    void ToggleNotificationIcon(bool isActive) { notificationIcon->SetActive(isActive); }

    Event<TabsViewTabType> TabClicked;
    TabsViewTabType TabType = TabsViewTabType::None;

private:
    void Show(Color color, bool pressable);

    Ref<Image> tabBG;
    Ref<SceneObject> notificationIcon;
    Ref<Button> tabButton;
    Color neutralColor;
    Color selectedColor;
    Color inactiveColor;

    bool _isInteractable = true;
};

}  // namespace game
