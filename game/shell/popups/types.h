#pragma once

#include "game/prelude.h"

namespace game {

void RegisterPopupTypes(TypeRegistry& types);

}  // namespace game
