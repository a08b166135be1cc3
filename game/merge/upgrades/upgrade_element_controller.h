#pragma once

#include <string>

#include "framework/events/subject.h"
#include "framework/ui/popup_view.h"
#include "framework/ui/ui_controller.h"
#include "game/prelude.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class ButtonElementController;
class IUpgrade;
class UpgradeElementView;

struct UpgradeElementModel {
    Subject<Asset<Sprite>> Thumbnail;
    Subject<bool> CanAfford;
    Subject<bool> IsMaxed;
    Subject<std::string> Name;
    Subject<int> Level{1};
    Subject<int> Price;
};

/// A button of the HUD that sells one upgrade. While open it follows that upgrade and the player's money.
class UpgradeElementController : public framework::UiController<UpgradeElementView, UpgradeElementModel> {
public:
    static void Describe(Type<UpgradeElementController>& type);

    void Initialize() override;
    void Open() override;
    void Close() override;
    void Dispose() override;

    static int CurrentFunds();
    /// Buys one level, if there is one left and the money for it.
    void PurchaseUpgradeWithFunds();

private:
    void UpgradeOnLevelChanged();
    void CheckForAffordability();
    void Unsubscribe();

    std::string id;

    Ref<IUpgrade> _upgrade;
};

/// An `Open` or `Close` that comes while it scales waits for that to end, so the last one asked for holds.
class UpgradeElementView : public PopupView<UpgradeElementController> {
public:
    static void Describe(Type<UpgradeElementView>& type);

    void Initialize() override;
    void Open() override;
    void Close() override;
    void Dispose() override;

    /// It cannot make pressable what the player cannot afford.
    void ToggleBuyButtonInteractibility(bool isInteractable);

private:
    void Bind() override;
    void Unbind() override;
    void Refresh();

    Ref<Image> imgThumbnail;
    Ref<Text> tvTitle;
    Ref<Text> tvLevel;
    Ref<Text> tvPrice;
    // Each has the placeholder {0}, or is blank for the plain value.
    std::string titleFormat;
    std::string levelFormat;
    std::string priceFormat;
    std::string maxLevelText;
    std::string maxLevelButtonText;
    Color affordablePriceColor;
    Color unaffordablePriceColor;
    Ref<ButtonElementController> btnBuy;
};

}  // namespace game
