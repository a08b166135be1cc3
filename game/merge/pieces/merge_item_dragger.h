#pragma once

#include "game/prelude.h"

namespace engine {
class Sound;
}

namespace game {

class GunPreviewBehaviour;
class MergeItemBehaviour;
class MergeSlotBehaviour;
class ObjectDrag;

/// Turns the drop of a piece into a request to the slot or the gun under it. A piece that neither takes flies back.
class MergeItemDragger : public Component {
public:
    static inline StaticEvent<MergeItemBehaviour&> ItemDragStarted;
    /// Raised before the drop is looked at.
    static inline StaticEvent<MergeItemBehaviour&> ItemDragEnded;
    /// Only for a slot that is unlocked and is not the piece's own.
    static inline StaticEvent<MergeItemBehaviour&, MergeSlotBehaviour&> ItemMoveRequested;
    static inline StaticEvent<MergeItemBehaviour&> ItemInsertedToGun;
    static inline StaticEvent<MergeItemBehaviour&> ItemCannotBeInsertedToGun;

    static void Describe(Type<MergeItemDragger>& type);

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnDragStarted();
    void OnDragEnded();
    void OnItemMoved(MergeItemBehaviour& item);
    // Each says whether the piece was taken.
    bool Drop();
    bool DropOn(MergeSlotBehaviour& slot);
    bool DropOn(GunPreviewBehaviour& gun);

    Ref<ObjectDrag> dragger;
    LayerMask slotLayer;  ///< Of the slots and the gun.
    Asset<Sound> pickSound;
    Asset<Sound> dropSound;

    Ref<MergeItemBehaviour> _item;
};

}  // namespace game
