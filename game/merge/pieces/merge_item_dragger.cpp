/*
 * Stands between the drag of a piece and the rest of the merge game. It turns the drag's own
 * events into static ones that carry the piece, and at the release it casts a ray to find what
 * lies beneath. It does not put a piece into a slot itself: it raises a request, and
 * `MergeSlotBehaviour::ItemMoved` tells it that the piece has a new home to fly back to.
 */
#include "game/merge/pieces/merge_item_dragger.h"

#include "engine/physics/physics.h"
#include "framework/services/audio.h"
#include "game/merge/grid/merge_slot_behaviour.h"
#include "game/merge/pieces/merge_item_behaviour.h"
#include "game/merge/pieces/object_drag.h"
#include "game/merge/preview/gun_preview_behaviour.h"

namespace game {

void MergeItemDragger::Describe(Type<MergeItemDragger>& type) {
    type.Field("dragger", &MergeItemDragger::dragger, ".")
        .Required("slotLayer", &MergeItemDragger::slotLayer)
        .Field("pickSound", &MergeItemDragger::pickSound)
        .Field("dropSound", &MergeItemDragger::dropSound);
}

void MergeItemDragger::OnEnable() {
    _item = Object().Get<MergeItemBehaviour>();
    dragger->DragEnded.Subscribe(this, &MergeItemDragger::OnDragEnded);
    dragger->DragStarted.Subscribe(this, &MergeItemDragger::OnDragStarted);
    MergeSlotBehaviour::ItemMoved.Subscribe(this, &MergeItemDragger::OnItemMoved);
}

void MergeItemDragger::OnDisable() {
    dragger->DragEnded.Unsubscribe(this);
    dragger->DragStarted.Unsubscribe(this);
    MergeSlotBehaviour::ItemMoved.Unsubscribe(this);
}

void MergeItemDragger::OnDragStarted() {
    Audio::Instance()->Play(pickSound);
    ItemDragStarted.Raise(*_item);
}

void MergeItemDragger::OnItemMoved(MergeItemBehaviour& item) {
    // The event is static and reaches the dragger of every enabled piece, so each picks out its
    // own.
    if (&item != _item.Get()) return;
    // A flight left running would go on pulling the piece towards its old place after the new one
    // is recorded.
    dragger->StopFlight();
    dragger->SetInitialValues();
}

void MergeItemDragger::OnDragEnded() {
    Audio::Instance()->Play(dropSound);
    // The gun on show takes its preview part away on this event. That has to come before `Drop`,
    // which may fit the real part and so change what the gun would take.
    ItemDragEnded.Raise(*_item);
    if (!Drop()) dragger->GoToInitialPosition();
}

bool MergeItemDragger::Drop() {
    // The start is one unit up in world space, but the direction is the piece's own down, so a
    // tilted piece looks aslant.
    const Ray down{Object().Position() + axis::Up, -Object().Up()};
    const auto hit = Physics::Raycast(down, Physics::Unlimited, slotLayer);
    if (!hit) return false;
    if (const auto slot = hit->Object().Get<MergeSlotBehaviour>()) return DropOn(*slot);
    if (const auto gun = hit->Object().Get<GunPreviewBehaviour>()) return DropOn(*gun);
    return false;
}

bool MergeItemDragger::DropOn(MergeSlotBehaviour& slot) {
    if (slot.IsLocked()) {
        Log::Info("Trying to move item to locked slot");
        return false;
    }
    if (slot.CurrentItem() == _item) {
        Log::Info("Trying to move item to same slot");
        return false;
    }
    ItemMoveRequested.Raise(*_item, slot);
    // True means that the request was raised, not that it was granted. The piece no longer flies
    // back from here, so its place is up to whoever handles the request.
    return true;
}

bool MergeItemDragger::DropOn(GunPreviewBehaviour& gun) {
    if (!gun.TryInsertItem(_item->ItemLevel())) {
        Log::Info("Can not insert item to gun for some reason..");
        // Listeners hear of the refusal while the piece is still over the gun; the flight back
        // starts after this returns.
        ItemCannotBeInsertedToGun.Raise(*_item);
        return false;
    }
    ItemInsertedToGun.Raise(*_item);
    return true;
}

}  // namespace game
