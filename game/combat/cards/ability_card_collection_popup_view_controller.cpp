/*
 * Mounts the card collection popup, fills its model from the ability registry and opens it; once
 * closed, the popup unmounts itself.
 */
#include "game/combat/cards/ability_card_collection_popup_view_controller.h"

#include "framework/ui/ui_system.h"
#include "game/combat/cards/ability_card_collection_element_view.h"
#include "game/shell/state/asset_controller.h"

namespace game {

void AbilityCardCollectionPopupViewController::Show(Callback<AbilityCardCollectionPopupViewController&> shown) {
    const auto open = [shown](AbilityCardCollectionPopupViewController& popup) {
        // Filled before `Open`, because `Bind` makes its cards from this list.
        for (const auto& [type, data] : AssetController::Instance()->abilities) {
            popup.Model().AbilityDataList.push_back(data);
        }
        popup.Open();
        shown(popup);
    };
    UISystem::Mount<AbilityCardCollectionPopupViewController>({&*AssetController::Instance(), open});
}

void AbilityCardCollectionPopupView::Describe(Type<AbilityCardCollectionPopupView>& type) {
    type.Base<PopupView>()
        .Required("cardElementPrefab", &AbilityCardCollectionPopupView::cardElementPrefab)
        .Required("container", &AbilityCardCollectionPopupView::container);
}

void AbilityCardCollectionPopupView::Open() {
    // Repeats the base's conditions, so that a call the base ignores is not announced.
    if (Opened() || Animating()) return;
    PopupView::Open();
    Announce(true);
}

void AbilityCardCollectionPopupView::Close() {
    if (!Opened() || Animating()) return;
    PopupView::Close();
    // The view still counts as open while it closes, so this waits for the end of the animation
    // before removing the screen.
    OnClosed({this, [this] { UISystem::Unmount(Controller()); }});
    Announce(false);
}

void AbilityCardCollectionPopupView::Dispose() {
    PopupView::Dispose();
    // Empties the list before the loop, so a second `Dispose` finds no cards.
    for (const auto& card : std::exchange(_cardElements, {})) card->Dispose();
    Announce(false);
}

// Raises only on a change: `Close` and the `Dispose` that follows it announce the end once.
void AbilityCardCollectionPopupView::Announce(bool isActive) {
    if (std::exchange(_isActive, isActive) != isActive) AbilityCardCollectionPopupActiveChanged.Raise(isActive);
}

void AbilityCardCollectionPopupView::Bind() {
    for (const auto& data : Model().AbilityDataList) {
        _cardElements.push_back(cardElementPrefab.Instantiate(container));
        _cardElements.back()->Init(data);
    }
}

}  // namespace game
