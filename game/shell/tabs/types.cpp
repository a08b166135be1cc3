/*
 * Hands the three component types of the tab bar to the registry in one call.
 */
#include "game/shell/tabs/types.h"

#include "game/shell/tabs/tab_element.h"
#include "game/shell/tabs/tab_panel_element.h"
#include "game/shell/tabs/tabs_view_element.h"

namespace game {

void RegisterTabTypes(TypeRegistry& types) {
    types.Add<TabElement, TabPanelElement, TabsViewElement>();
}

}  // namespace game
