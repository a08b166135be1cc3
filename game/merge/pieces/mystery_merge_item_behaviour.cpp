/*
 * Waits for a tap on the box, shrinks it away and raises `Revealed` when the shrink completes. The
 * flag drops at the tap, so further taps during the tween do nothing, and enabling the box sets it
 * again.
 */
#include "game/merge/pieces/mystery_merge_item_behaviour.h"

#include "engine/tween/tween.h"

namespace game {

void MysteryMergeItemBehaviour::Describe(Type<MysteryMergeItemBehaviour>& type) {
    type.Required("mergeItemLayerMask", &MysteryMergeItemBehaviour::mergeItemLayerMask);
}

void MysteryMergeItemBehaviour::OnFrame() {
    if (!_isInteractable || !WasTapped(mergeItemLayerMask)) return;
    Log::Info("Revealing item");
    _isInteractable = false;
    tween::Kill(Object());
    tween::Scale(Object(), 0, ScaleTime).Ease(Ease::InBack).OnComplete(this, [this] { Revealed.Raise(*this); });
}

}  // namespace game
