#include "game/shell/popups/types.h"

#include "game/shell/popups/bonus_level_popup_controller.h"
#include "game/shell/popups/info_popup_controller.h"
#include "game/shell/popups/on_off_element.h"
#include "game/shell/popups/settings_popup_controller.h"

namespace game {

void RegisterPopupTypes(TypeRegistry& types) {
    types.Add<BonusLevelPopupController, InfoPopupController, InfoPopupView, OnOffElement, SettingsPopupController,
              SettingsPopupView>();
}

}  // namespace game
