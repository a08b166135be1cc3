#pragma once

#include <string>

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
    /// Shows the offer's price, or that it is owned: purchased, or owned because what it holds was won in play. Once
    /// owned, it stays so.
    void ShowOffer(OfferType offer);
    /// Ignored once it is owned, unless `bypassOwnedCheck`.
    void SetInteractable(bool interactable, bool bypassOwnedCheck = false);

    void OnIAPButtonClicked();

    Event<> Clicked;

private:
    void OnCreate() override;
    void OnEnable() override { Initialize(); }
    void OnRequestEnded();
    void SetOwned(const std::string& text);

    Ref<Button> button;
    Ref<Text> label;
    Ref<SceneObject> blackenImage;
    Ref<AudioSource> clickAudioSource;
    std::string purchasedText;  ///< For an offer that was bought.
    std::string ownedText;      ///< For one whose contents the player has without having bought it.
    bool _isOwned = false;
};

}  // namespace game
