/*
 * Registers the review controller and the rating popup's controller and view.
 */
#include "game/meta/rating/types.h"

#include "game/meta/rating/rate_us_controller.h"
#include "game/meta/rating/rate_us_popup_controller.h"

namespace game {

void RegisterRatingTypes(TypeRegistry& types) {
    types.Add<RateUsController, RateUsPopupController, RateUsPopupView>();
}

}  // namespace game
