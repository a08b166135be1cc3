/*
 * Adds the login popup's controller and view, the day tile and the shortcut component to the type
 * registry.
 */
#include "game/meta/login/types.h"

#include "game/meta/login/login_bonus_popup_controller.h"
#include "game/meta/login/login_reward_element.h"
#include "game/meta/login/offer_shortcuts.h"

namespace game {

void RegisterLoginTypes(TypeRegistry& types) {
    types.Add<LoginBonusPopupController, LoginBonusPopupView, LoginRewardElement, OfferShortcuts>();
}

}  // namespace game
