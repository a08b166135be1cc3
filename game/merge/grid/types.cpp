/*
 * Adds the component types of the merge grid to the registry it is given, in one call; the
 * tutorial and its hint hand come from the same header.
 */
#include "game/merge/grid/types.h"

#include "game/merge/grid/board_framing.h"
#include "game/merge/grid/idle_hint_hand.h"
#include "game/merge/grid/merge_area_controller.h"
#include "game/merge/grid/merge_save_controller.h"
#include "game/merge/grid/merge_slot_behaviour.h"
#include "game/merge/grid/merge_tutorial.h"

namespace game {

void RegisterMergeGridTypes(TypeRegistry& types) {
    types.Add<BoardFraming, IdleHintHand, MergeAreaController, MergeSaveController, MergeSlotBehaviour, MergeTutorial,
              TutorialHandBehaviour>();
}

}  // namespace game
