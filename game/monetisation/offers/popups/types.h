/*
 * Declares the registration of the offer popups' controllers and views.
 */
#pragma once

#include "engine/assets/type.h"

namespace game {

void RegisterOfferPopupTypes(engine::TypeRegistry& types);

}  // namespace game
