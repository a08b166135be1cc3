#pragma once

#include "engine/input/input.h"
#include "game/meta/login/login_bonus_controller.h"

namespace game {

/// A debugging aid: left Ctrl with A opens the login bonus.
class OfferShortcuts : public Component {
    void OnFrame() override {
        if (Input::KeyHeld(Key::LeftCtrl) && Input::KeyDown(Key::A)) LoginBonusController::OpenPopup();
    }
};

}  // namespace game
