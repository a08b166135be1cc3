/*
 * Declares the function that adds the offer buttons to a type registry.
 */
#pragma once

#include "engine/assets/type.h"

namespace game {

void RegisterOfferButtonTypes(engine::TypeRegistry& types);

}  // namespace game
