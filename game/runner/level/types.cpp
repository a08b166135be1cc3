#include "game/runner/level/types.h"

#include "game/runner/level/confetti_behaviour.h"
#include "game/runner/level/level_behaviour.h"

namespace game {

void RegisterLevelTypes(TypeRegistry& types) {
    types.Add<ConfettiBehaviour, LevelBehaviour>();
}

}  // namespace game
