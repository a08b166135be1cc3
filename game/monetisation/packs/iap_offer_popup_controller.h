#pragma once

#include "framework/ui/ui_controller.h"
#include "game/monetisation/shop/iap_container.h"

namespace engine {
class AudioSource;
class Button;
class Sound;
class Text;
}  // namespace engine

namespace game {

class IAPButtonElement;
class IAPItemElement;
class IAPOfferPopupView;

struct IAPOfferPopupModel {
    OfferType offer{};
    IAPBundleContent offerData;
};

/// Offers one pack between levels. It goes when it is declined, or when any request to the store has ended.
class IAPOfferPopupController : public framework::UiController<IAPOfferPopupView, IAPOfferPopupModel> {
public:
    void Open() override;
    void Close() override;

    void OnIAPButtonClicked();
    /// Closes and unmounts it at once.
    void UnmountPanel();
};

class IAPOfferPopupView : public UiView<IAPOfferPopupController> {
public:
    static void Describe(Type<IAPOfferPopupView>& type);

    void Open() override;
    /// Fills the first row and then the second; items beyond both are not shown.
    void SetData(const std::vector<IAPItemType>& items);
    void OnNoThanksButtonClicked();
    IAPButtonElement& IAPButton() const;

private:
    void Bind() override;
    void Unbind() override {}

    Ref<Text> popupTitleText;
    Ref<Text> headerText;
    std::vector<Ref<IAPItemElement>> itemsLine1;
    Ref<SceneObject> itemsLine2Parent;
    std::vector<Ref<IAPItemElement>> itemsLine2;
    Ref<IAPButtonElement> iapButton;
    Ref<Button> noThanksButton;
    Ref<AudioSource> audioSource;
    Asset<Sound> popUpAudio;
};

}  // namespace game
