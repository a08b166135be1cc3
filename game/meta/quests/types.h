/*
 * Declares the one call that registers the quest types.
 */
#pragma once

#include "game/prelude.h"

namespace game {

void RegisterQuestTypes(TypeRegistry& types);

}  // namespace game
