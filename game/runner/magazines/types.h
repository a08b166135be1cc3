/*
 * Declares the registration of the magazine components without including their headers.
 */
#pragma once

#include "game/prelude.h"

namespace game {

void RegisterMagazineTypes(TypeRegistry& types);

}  // namespace game
