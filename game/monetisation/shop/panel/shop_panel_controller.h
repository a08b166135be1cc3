#pragma once

#include <optional>

#include "framework/ui/ui_controller.h"
#include "game/monetisation/shop/panel/shop_tab_controller.h"

namespace engine {
class ScrollView;
}

namespace game {

class ButtonElementController;
class ShopPanelView;
class ShopSmallItemElement;

/// The page of the shop tab. Its close button only reports: the tab bar unmounts it.
class ShopPanelController : public framework::UiController<ShopPanelView> {
public:
    static inline StaticEvent<> CloseButtonClicked;

    static void Describe(Type<ShopPanelController>& type);

    void Open() override;
    void Close() override;
    void OnCloseButtonClicked() { CloseButtonClicked.Raise(); }

private:
    Ref<ButtonElementController> closeButton;
};

class ShopPanelView : public UiView<ShopPanelController> {
public:
    static void Describe(Type<ShopPanelView>& type);

    /// The card of a gun that the player has, in whatever way, shows as purchased.
    void InitializeGuns();
    void InitializeSkipIts();
    void InitializeMoneys();
    void OnShopTabChanged(ShopTabType type) { ChangeContent(type); }
    /// Shows that tab's content from its top.
    void ChangeContent(ShopTabType type);

private:
    void Bind() override;
    void Unbind() override;

    std::map<ShopTabType, Ref<RectTransform>> tabContents;
    Ref<ShopTabController> shopTabController;
    Ref<ScrollView> scrollRect;
    std::vector<Ref<ShopSmallItemElement>> gunItems;
    std::vector<Ref<ShopSmallItemElement>> skipItItems;
    std::vector<Ref<ShopSmallItemElement>> moneyItems;

    std::optional<int> _initialDragThreshold;  ///< Held while it is bound.
};

}  // namespace game
