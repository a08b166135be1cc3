/*
 * Paints one tab of the bar and passes its clicks on. All three looks go through `Show`, which
 * sets the background colour and whether the button can be pressed together, while a click is
 * raised as `TabClicked` with the tab's type, so the listener decides which look follows.
 */
#include "game/shell/tabs/tab_element.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"

namespace game {

void TabElement::Describe(Type<TabElement>& type) {
    type.Field("tabType", &TabElement::TabType)
        .Required("tabBG", &TabElement::tabBG)
        .Required("notificationIcon", &TabElement::notificationIcon)
        .Field("tabButton", &TabElement::tabButton, ".")
        .Field("neutralColor", &TabElement::neutralColor)
        .Field("selectedColor", &TabElement::selectedColor)
        .Field("inactiveColor", &TabElement::inactiveColor)
        .Action("OnTabClicked", &TabElement::OnTabClicked);
}

void TabElement::SetSelected() {
    // Stays pressable: the bar itself drops a click on the tab that is already current.
    Show(selectedColor, true);
}

void TabElement::SetNeutral() {
    if (!_isInteractable) return SetInactive();
    Show(neutralColor, true);
}

void TabElement::SetInactive() {
    Show(inactiveColor, false);
}

void TabElement::ToggleInteractable(bool interactable) {
    _isInteractable = interactable;
    SetNeutral();
}

void TabElement::Show(Color color, bool pressable) {
    tabBG->color = color;
    tabButton->SetInteractable(pressable);
}

}  // namespace game
