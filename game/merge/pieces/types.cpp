/*
 * Adds the piece behaviours, their dragger and the general drag component to the registry it is
 * given, all in one call.
 */
#include "game/merge/pieces/types.h"

#include "game/merge/pieces/merge_item_behaviour.h"
#include "game/merge/pieces/merge_item_dragger.h"
#include "game/merge/pieces/mystery_merge_item_behaviour.h"
#include "game/merge/pieces/object_drag.h"
#include "game/merge/pieces/rewarded_merge_item_behaviour.h"

namespace game {

void RegisterMergePieceTypes(TypeRegistry& types) {
    types
        .Add<MergeItemBehaviour, MergeItemDragger, MysteryMergeItemBehaviour, ObjectDrag, RewardedMergeItemBehaviour>();
}

}  // namespace game
