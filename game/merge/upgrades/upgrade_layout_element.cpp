/*
 * Passes the panel's life cycle on to its two upgrade buttons. Both are initialized whether or not
 * upgrades are on sale, and the sale is checked at each Open, so the panel can open without them.
 * Destroying the panel disposes of the buttons, which ends their subscriptions to the upgrades and
 * to the player's money.
 */
#include "game/merge/upgrades/upgrade_layout_element.h"

#include "game/merge/upgrades/upgrade_controller.h"
#include "game/merge/upgrades/upgrade_element_controller.h"

namespace game {

void UpgradeLayoutElement::Describe(Type<UpgradeLayoutElement>& type) {
    type.Base<SmallContentElement>()
        .Required("element1", &UpgradeLayoutElement::element1)
        .Required("element2", &UpgradeLayoutElement::element2);
}

void UpgradeLayoutElement::Initialize() {
    SmallContentElement::Initialize();
    element1->Initialize();
    element2->Initialize();
}

void UpgradeLayoutElement::Open(float delay) {
    SmallContentElement::Open(delay);
    if (!UpgradeController::IsOnSale()) return;
    element1->Open();
    element2->Open();
}

void UpgradeLayoutElement::OnDestroy() {
    for (const auto& element : {element1, element2}) {
        // An empty reference is skipped, so the other button is still disposed of.
        if (element) element->Dispose();
    }
}

}  // namespace game
