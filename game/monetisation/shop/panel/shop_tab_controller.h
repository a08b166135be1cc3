/*
 * Declares the shop's tab row: elements that know their type and look, and a controller that keeps
 * one of them chosen. Clicks travel up through ShopTabClicked, and the controller passes on real
 * changes through ShopTabChanged.
 */
#pragma once

#include <map>

#include "engine/core/enum.h"
#include "game/prelude.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

// None stands for no tab chosen yet.
ENGINE_ENUM(ShopTabType, None, Packs, Guns, SkipIt, Money);

/// One tab of the shop. The active one stands taller, in its own colour.
class ShopTabElement : public Component {
public:
    static void Describe(Type<ShopTabElement>& type);

    void Initialize();
    // Drops every subscriber of the click event, not just the controller.
    void Dispose() { ShopTabClicked.Clear(); }
    void SetTabActive();
    void SetTabInactive();
    void ChangeFontSize(float size);
    void OnTabClicked() { ShopTabClicked.Raise(tabType); }

    Color ActiveColor() const { return activeColor; }
    Color InactiveColor() const { return inactiveColor; }
    ShopTabType TabType() const { return tabType; }

    Event<ShopTabType> ShopTabClicked;

private:
    void ChangeLook(Color color, float height, float fontSize);

    Ref<Text> tabText;
    ShopTabType tabType = ShopTabType::None;
    Ref<Image> tabBG;
    Ref<RectTransform> rect;
    Color activeColor;
    Color inactiveColor;

    // The resting height and font size, taken in Initialize; both looks are computed from them.
    float _rectInitialHeight = 0;
    float _tabTextInitialFontSizeMax = 0;
};

/// The shop's row of tabs.
class ShopTabController : public Component {
public:
    static void Describe(Type<ShopTabController>& type);

    /// The default tab is chosen a frame later.
    void Initialize();
    void Dispose();
    void OnShopTabClicked(ShopTabType type);
    void SetTabDividerColor(Color active, Color inactive);

    Event<ShopTabType> ShopTabChanged;

private:
    // The key decides which tab lights up, while a click sends the element's own tabType, so the
    // two must agree for each entry.
    std::map<ShopTabType, Ref<ShopTabElement>> tabs;
    ShopTabType defaultTabType = ShopTabType::Packs;
    Ref<Image> tabDivider;
    // Starts as None so that the first choice of a real tab is not mistaken for a repeat.
    ShopTabType _currentTabType = ShopTabType::None;
};

}  // namespace game
