/*
 * Registers the playable tutorials, the hint element and the controller; `TutorialBase` and
 * `HandTutorial` serve as bases and are not listed.
 */
#include "game/shell/tutorial/types.h"

#include "game/shell/tutorial/gesture_tutorials.h"
#include "game/shell/tutorial/hint_tutorial.h"
#include "game/shell/tutorial/tutorial_controller.h"

namespace game {

void RegisterTutorialTypes(TypeRegistry& types) {
    types.Add<DragTutorial, HintElement, HintTutorial, HoldTutorial, SwirlTutorial, TapTutorial, TutorialController>();
}

}  // namespace game
