/*
 * Drives a buy button through three states: ready with a price, blocked while a request runs, and
 * owned for good. A press blocks the button, waits for the end of a request and then raises
 * Clicked for the owner to act on.
 */
#include "game/monetisation/shop/iap_button_element.h"

#include "engine/ui/ui.h"
#include "framework/services/audio.h"
#include "framework/services/vibrator.h"
#include "game/monetisation/shop/iap_container.h"
#include "game/monetisation/shop/iap_controller.h"

namespace game {

void IAPButtonElement::Describe(Type<IAPButtonElement>& type) {
    type.Field("button", &IAPButtonElement::button, ".")
        .Field("label", &IAPButtonElement::label, "Label")
        .Field("blackenImage", &IAPButtonElement::blackenImage, "Blacken")
        .Field("clickAudioSource", &IAPButtonElement::clickAudioSource, ".")
        .Required("purchasedText", &IAPButtonElement::purchasedText)
        .Required("ownedText", &IAPButtonElement::ownedText)
        .Action("OnIAPButtonClicked", &IAPButtonElement::OnIAPButtonClicked);
}

void IAPButtonElement::OnCreate() {
    // What it asks for costs real money: a swipe across it asks for nothing.
    button->tapOnly = true;
}

void IAPButtonElement::ShowOffer(OfferType offer) {
    if (_isOwned) return;
    if (IAPController::IsOwned(offer)) return SetOwned(IAPController::IsPurchased(offer) ? purchasedText : ownedText);
    // An offer that the catalogue lacks leaves the label as it was.
    const IAPBundleContent* bundle = IAPContainer::Instance()->GetIAPBundleData(offer);
    if (bundle) label->SetText(bundle->Price);
}

void IAPButtonElement::SetInteractable(bool interactable, bool bypassOwnedCheck) {
    // Keeps an owned button disabled when it is enabled again as a component or when a request
    // ends, as both of those ask for it to be interactable.
    if (_isOwned && !bypassOwnedCheck) return;
    button->SetInteractable(interactable);
    blackenImage->SetActive(!interactable);
}

void IAPButtonElement::SetOwned(const std::string& text) {
    label->SetText(text);
    SetInteractable(false, true);
    _isOwned = true;
}

void IAPButtonElement::OnIAPButtonClicked() {
    if (_isOwned) return;
    Audio::Instance()->Play(clickAudioSource);
    Vibrator::Light();
    SetInteractable(false);
    // Must come before Clicked is raised: a request for an owned or uncatalogued offer ends within
    // that call, and a later subscription would miss it and leave the button blocked.
    IAPController::RequestEnded.Once(this, &IAPButtonElement::OnRequestEnded);
    Clicked.Raise();
}

// Runs at the end of a request whatever its offer or outcome.
void IAPButtonElement::OnRequestEnded() {
    Vibrator::Success();
    SetInteractable(true);
}

}  // namespace game
