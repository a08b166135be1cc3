/*
 * Runs a row of tabs of which one is active at a time. A click on a button raises its TabClicked;
 * the control hears it, recolours the buttons and passes the choice on through TabChanged.
 * Initialize subscribes to the buttons, and Dispose drops those subscriptions again.
 */
#include "game/meta/collections/panel/tab_control_element.h"

#include "engine/ui/graphics/image.h"

namespace game {

void TabButtonElement::Describe(Type<TabButtonElement>& type) {
    type.Required("tabType", &TabButtonElement::tabType)
        .Required("dropShadowImage", &TabButtonElement::dropShadowImage)
        .Required("backgroundImage", &TabButtonElement::backgroundImage)
        .Field("activeColor", &TabButtonElement::activeColor)
        .Field("neutralColor", &TabButtonElement::neutralColor)
        .Action("OnTabClicked", &TabButtonElement::OnTabClicked);
}

void TabButtonElement::ShowActive(bool active) {
    backgroundImage->SetColor(active ? activeColor : neutralColor);
    dropShadowImage->Object().SetActive(!active);
}

void TabControlElement::Describe(Type<TabControlElement>& type) {
    type.Required("tabs", &TabControlElement::tabs).Field("defaultTabType", &TabControlElement::defaultTabType);
}

void TabControlElement::Initialize() {
    for (const auto& [type, tab] : tabs) tab->TabClicked.Subscribe(this, &TabControlElement::OnTabClicked);
    // Takes the same path as a click, so TabChanged is raised for the default tab too, for those
    // who subscribed earlier.
    OnTabClicked(defaultTabType);
}

void TabControlElement::Dispose() {
    for (const auto& [type, tab] : tabs) tab->TabClicked.Unsubscribe(this);
}

void TabControlElement::OnTabClicked(InventoryTabType tabType) {
    if (tabType == _currentTab) return;
    _currentTab = tabType;
    tabs.at(tabType)->SetTabActive();
    // Listeners run before the loop below, while the previous tab still has its active colours.
    TabChanged.Raise(tabType);
    for (const auto& [type, tab] : tabs) {
        if (type != tabType) tab->SetTabNeutral();
    }
}

}  // namespace game
