/*
 * Declares the registration of the offer controller's type.
 */
#pragma once

#include "engine/assets/type.h"

namespace game {

void RegisterOfferTypes(engine::TypeRegistry& types);

}  // namespace game
