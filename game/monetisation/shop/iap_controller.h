#pragma once

#include "framework/services/singleton.h"
#include "game/combat/gun/weapon_types.h"
#include "game/monetisation/offers/offer_type.h"
#include "game/monetisation/shop/iap_item_type.h"
#include "game/prelude.h"

namespace game {

/// Asks the device's store for offers, and grants what they contain.
class IAPController : public Singleton<IAPController> {
public:
    /// Once for each request, with whether the offer was obtained. Its content has been granted by then.
    static inline StaticEvent<OfferType, bool> RequestEnded;

    /// Opens the store's dialog. The request ends at once for an offer that is owned or not in the catalogue.
    void Request(OfferType offer);
    /// True for a one-time offer that has been obtained, or whose lasting items (guns, no ads for ever, endless
    /// tickets, the double gun) the player has every one of already, however they came.
    static bool IsOwned(OfferType offer);
    /// True for a one-time offer that was itself bought. One whose contents came otherwise, won in play or in another
    /// pack, is owned but not purchased.
    static bool IsPurchased(OfferType offer);

    /// `equip` says whether a gun that the player did not have is also taken in hand.
    static void GiveReward(IAPItemType itemType, bool equip);
    /// `None` for an item that is not a gun.
    static WeaponTypes GunOf(IAPItemType itemType);
};

}  // namespace game
