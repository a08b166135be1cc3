#pragma once

#include "game/monetisation/offers/offer_type.h"
#include "game/prelude.h"

namespace engine {
class AudioSource;
class Button;
class Text;
}  // namespace engine

namespace game {

/// The button of an offer of the store. Its owner hears `Clicked` and makes the request; it cannot be pressed again
/// until that has ended.
class IAPButtonElement : public Component {
public:
    static void Describe(Type<IAPButtonElement>& type);

    void Initialize() { SetInteractable(true); }
    /// Shows the offer's price, or that it is owned.
    void ShowOffer(OfferType offer);
    /// Ignored once it is owned, unless `bypassPurchasedCheck`.
    void SetInteractable(bool interactable, bool bypassPurchasedCheck = false);
    /// It is owned from now on.
    void SetPurchased();

    void OnIAPButtonClicked();

    Event<> Clicked;

private:
    void OnCreate() override;
    void OnEnable() override { Initialize(); }
    void OnRequestEnded();

    Ref<Button> button;
    Ref<Text> label;
    Ref<SceneObject> blackenImage;
    Ref<AudioSource> clickAudioSource;
    bool _isPurchased = false;
};

}  // namespace game
