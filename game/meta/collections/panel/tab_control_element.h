#pragma once

#include <map>

#include "game/meta/collections/panel/inventory_item_data.h"

namespace engine {
class Image;
}

namespace game {

/// The button of one tab of the collection panel.
class TabButtonElement : public Component {
public:
    static void Describe(Type<TabButtonElement>& type);

    void Initialize() {}
    void Dispose() {}

    InventoryTabType TabType() const { return tabType; }
    void OnTabClicked() { TabClicked.Raise(tabType); }
    void SetTabActive() { ShowActive(true); }
    void SetTabNeutral() { ShowActive(false); }

    Event<InventoryTabType> TabClicked;

private:
    void ShowActive(bool active);

    InventoryTabType tabType = InventoryTabType::Charm;
    Ref<Image> dropShadowImage;
    Ref<Image> backgroundImage;
    Color activeColor;
    Color neutralColor;
};

/// Keeps one of its tabs active.
class TabControlElement : public Component {
public:
    static void Describe(Type<TabControlElement>& type);

    /// Listens to the buttons, and chooses the default tab.
    void Initialize();
    void Dispose();
    void OnTabClicked(InventoryTabType tabType);

    Event<InventoryTabType> TabChanged;

private:
    std::map<InventoryTabType, Ref<TabButtonElement>> tabs;
    InventoryTabType defaultTabType = InventoryTabType::Charm;

    InventoryTabType _currentTab{};  ///< No tab at first.
};

}  // namespace game
