#pragma once

#include "game/shell/widgets/button_element_controller.h"

namespace engine {
class Sprite;
}

namespace game {

/// What a price button shows beyond what any button does.
struct PurchaseButtonElementModel {
    Subject<int> Price;
    Subject<bool> CanAfford;
    Subject<bool> InStock{true};  ///< While false it cannot be pressed, so nothing is spent in vain.
    Subject<bool> AdMode;
    Subject<std::string> PriceText;
};

/// A button with a price. When the player cannot afford that, it offers the goods for an ad or a ticket instead.
class PurchaseButtonElementController : public ButtonElementController {
public:
    static void Describe(Type<PurchaseButtonElementController>& type);

    void Initialize() override;
    void Open() override;
    void Close() override;

    PurchaseButtonElementModel& PriceModel() { return _priceModel; }
    void CheckForAffordability();
    static bool IsRewardedAvailable();
    bool IsRewardedActive() const;

    /// With true when an ad or a ticket has paid. Otherwise the listener charges the money.
    Event<bool> PurchaseRequested;

private:
    void StopListening();
    void OnPressed();
    void OnAdResolved(bool watched);

    bool rewardedEnabled = false;
    std::string rewardedSource;

    PurchaseButtonElementModel _priceModel;
};

/// Shows a price button's price, icon and colour. The `ButtonElementView` beside it moves the face.
class PurchaseButtonElementView : public Component {
public:
    static void Describe(Type<PurchaseButtonElementView>& type);

private:
    void OnStart() override;
    void ShowMode();

    Ref<PurchaseButtonElementController> controller;
    Ref<Text> priceText;
    Ref<Image> iconImage;
    Asset<Sprite> priceIcon;
    Asset<Sprite> adIcon;
    Ref<Image> surfaceImage;
    Color defaultColor;
    Color rewardedColor;
    Color uninteractableColor;
    // The object's name in each mode, which tells a script what a press would cost.
    std::string defaultName;
    std::string rewardedName;
};

}  // namespace game
