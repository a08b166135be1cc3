#pragma once

#include "engine/core/enum.h"

namespace game {

/// How a collection item is obtained: for money, for watching an ad, or not in the collection panel at all.
ENGINE_ENUM(PurchaseType, SoftCurrency1 = 1, RewardedAd, InAppPurchase);

}  // namespace game
