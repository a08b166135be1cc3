/*
 * Declares the rating popup as a pair: the controller acts on the rate button and unmounts the
 * panel, and the view handles the close button and passes the wish to close on to the controller.
 */
#pragma once

#include "framework/ui/popup_view.h"
#include "game/shell/popups/shrinking_popup.h"

namespace engine {
class AudioSource;
}

namespace game {

class RateUsPopupView;

/// Asks the player to rate the game.
class RateUsPopupController : public UnmountingController<RateUsPopupView> {
public:
    static void Describe(Type<RateUsPopupController>& type);

    // Closing takes the panel down directly, with no further step in this class.
    void Close() override { UnmountPanel(); }
    void OnRateUsClick();

private:
    Ref<AudioSource> audioSource;
};

// Holds the close button, connected in Bind and released in Unbind.
class RateUsPopupView : public PopupView<RateUsPopupController> {
public:
    static void Describe(Type<RateUsPopupView>& type);

    void Open() override;
    void OnCloseButtonClicked();

private:
    void Bind() override;
    void Unbind() override;

    Ref<ButtonElementController> closeButton;
};

}  // namespace game
