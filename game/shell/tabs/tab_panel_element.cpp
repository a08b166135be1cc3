/*
 * Keeps a page as high as the canvas reference height less what the bar covers, and fits it again
 * each late frame because the bar can move or hide meanwhile.
 */
#include "game/shell/tabs/tab_panel_element.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout/rect_transform.h"
#include "game/shell/hud/ui_controller.h"
#include "game/shell/tabs/tabs_view_element.h"

namespace game {

void TabPanelElement::Describe(Type<TabPanelElement>& type) {
    type.Field("page", &TabPanelElement::page, ".");
}

void TabPanelElement::OnEnable() {
    Fit();
    if (const auto hub = UiController::Instance()) hub->BringIndicatorsToFront();
}

void TabPanelElement::Fit() {
    const Ref<TabsViewElement> bar = TabsViewElement::Instance();
    // Without a bar the page takes the whole reference height.
    const float height = Canvas::ReferenceHeight - (bar ? bar->CoveredHeight() : 0);
    if (page->Height() != height) page->SetHeight(height);
}

}  // namespace game
