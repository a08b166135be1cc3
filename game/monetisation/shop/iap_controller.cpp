/*
 * Decides whether an offer can still be bought, sends it to the platform store and hands out its
 * contents when the purchase succeeds. Ownership comes from two sources: the saved list of
 * one-time offers obtained, and the player's present guns and permanent perks. Request refuses
 * owned offers, and otherwise grants first and announces the end afterwards. The tables turn
 * catalogue items into amounts or guns, for both the ownership tests and the rewards.
 */
#include "game/monetisation/shop/iap_controller.h"

#include <algorithm>

#include "framework/saved/saved.h"
#include "game/monetisation/analytics/anal_controller.h"
#include "game/monetisation/shop/iap_container.h"
#include "game/shell/state/player_data.h"
#include "platform/store/store.h"

namespace game {

namespace {

using Item = IAPItemType;

// Reading and writing share this key; changing it would cut the game off from the purchases
// already saved.
constexpr const char* ObtainedOffersKey = "ObtainedOffers";
constexpr const char* AnalyticsItemType = "IAP";
constexpr TimeSpan TimedNoAds = TimeSpan::FromHours(24);

// Amounts here and in the money table must not be zero, because zero is how a lookup reports that
// the item is absent.
constexpr std::pair<Item, int> Tickets[] = {{Item::SkipAds5, 5},     {Item::SkipAds10, 10},   {Item::SkipAds60, 60},
                                            {Item::SkipAds100, 100}, {Item::SkipAds250, 250}, {Item::SkipAds500, 500}};
constexpr std::pair<Item, int> Money[] = {{Item::SoftCurrency2500, 2500},   {Item::SoftCurrency7500, 7500},
                                          {Item::SoftCurrency15k, 15000},   {Item::SoftCurrency30k, 30000},
                                          {Item::SoftCurrency100k, 100000}, {Item::SoftCurrency250k, 250000}};
constexpr std::pair<Item, WeaponTypes> Guns[] = {
    {Item::Colt1911, WeaponTypes::COLTM1911},
    {Item::Uzi, WeaponTypes::UZI},
    {Item::SawedShotgun, WeaponTypes::SAWEDSHOTGUN},
    {Item::KrissVector, WeaponTypes::KRISSVECTOR},
    {Item::Tar21, WeaponTypes::TAR21},
    {Item::Famas, WeaponTypes::FAMAS},
    {Item::BenelliM4, WeaponTypes::BENELLIM4},
    {Item::Ak74, WeaponTypes::AK74},
    {Item::Spas12, WeaponTypes::SPAS12},
    {Item::M4, WeaponTypes::M4},
    {Item::SvdDragunov, WeaponTypes::SVDDRAGUNOV},
    {Item::ScarH, WeaponTypes::SCARH},
    {Item::M249, WeaponTypes::M249},
    {Item::Minigun, WeaponTypes::MINIGUN},
};

/// Zero for an item that the table lacks.
template <class T, std::size_t Size>
T ValueOf(Item item, const std::pair<Item, T> (&table)[Size]) {
    for (const auto& [key, value] : table) {
        if (key == item) return value;
    }
    // For the gun table this relies on WeaponTypes::None being the enum's zero value.
    return T{};
}

std::vector<OfferType> ObtainedOffers() {
    return Saved::Read<std::vector<OfferType>>(ObtainedOffersKey);
}

// Tickets, money and a day without ads are used up, so they do not count towards owning a one-time
// offer.
bool IsLasting(Item item) {
    return IAPController::GunOf(item) != WeaponTypes::None || item == Item::DoubleGunPermanent ||
           item == Item::SkipAdsPermanent || item == Item::NoAds;
}

/// A lasting item that the player has, however it came, or what one of those makes needless: a day without ads beside
/// no ads for ever, tickets beside endless ones. Money always gives something.
bool GivesNothing(Item item) {
    if (const WeaponTypes gun = IAPController::GunOf(item); gun != WeaponTypes::None) {
        const std::vector<WeaponTypes> guns = PlayerData::CombinedUnlockedWeapons();
        return std::count(guns.begin(), guns.end(), gun) > 0;
    }
    switch (item) {
        case Item::DoubleGunPermanent: return PlayerData::PermanentDoubleGun();
        case Item::SkipAdsPermanent: return PlayerData::PermanentSkipAdEnabled();
        case Item::NoAds:
        case Item::NoAds24Hours: return PlayerData::NoAdsForever();
        // Money ends up here too and is absent from the ticket table, so it yields false.
        default: return ValueOf(item, Tickets) > 0 && PlayerData::PermanentSkipAdEnabled();
    }
}

/// A one-time offer whose lasting items the player has every one of, or any offer that would give nothing at all.
bool HoldsInFull(const IAPBundleContent& bundle) {
    const std::vector<Item>& content = bundle.Content;
    // The emptiness test is needed because all_of is true for an empty range. A day without ads
    // plus 5 tickets counts as held once the player has both permanent perks; add 2500 money and
    // it never does.
    if (!bundle.IsNonConsumable) return !content.empty() && std::all_of(content.begin(), content.end(), GivesNothing);
    const auto isHeldIfLasting = [](Item item) { return !IsLasting(item) || GivesNothing(item); };
    // A one-time pack of a gun and 2500 money is held as soon as the player has the gun, as the
    // money is passed over. A one-time pack of money alone has no lasting item, so any_of keeps it
    // from counting as held before it is bought.
    return std::any_of(content.begin(), content.end(), IsLasting) &&
           std::all_of(content.begin(), content.end(), isHeldIfLasting);
}

void GiveGun(WeaponTypes gun, bool equip) {
    std::vector<WeaponTypes> purchased = PlayerData::PurchasedWeapons();
    // A gun already on the purchased list is neither added twice nor equipped again.
    if (std::count(purchased.begin(), purchased.end(), gun) > 0) return;
    purchased.push_back(gun);
    PlayerData::SetPurchasedWeapons(purchased);
    if (equip) PlayerData::SetEquippedWeaponType(gun);
}

void Grant(OfferType offer, const IAPBundleContent& bundle) {
    // Repeatable offers are not recorded, so IsPurchased stays false for them and they can be
    // bought again.
    if (bundle.IsNonConsumable) {
        std::vector<OfferType> obtained = ObtainedOffers();
        obtained.push_back(offer);
        Saved::Write(ObtainedOffersKey, obtained);
    }
    // Rewards follow the order of the content. When a pack brings several new guns, each is
    // equipped in turn and the last one is the last to be set.
    for (const Item item : bundle.Content) IAPController::GiveReward(item, true);
    Saved::Flush();
}

}  // namespace

void IAPController::Request(OfferType offer) {
    const IAPBundleContent* bundle = IAPContainer::Instance()->GetIAPBundleData(offer);
    // This ends the request before the call returns, so callers must have subscribed to
    // RequestEnded beforehand.
    if (!bundle || IsOwned(offer)) return RequestEnded.Raise(offer, false);

    // The bundle is copied into the callback, since the store may answer later and the catalogue's
    // record might be gone by then.
    const auto answered = [offer, content = *bundle](platform::PurchaseResult result) {
        const bool obtained = result == platform::PurchaseResult::Purchased;
        if (obtained) Grant(offer, content);
        // Raised for failed purchases as well, so that waiting buttons and popups are released. It
        // follows the grant so that listeners asking IsOwned see the new state.
        RequestEnded.Raise(offer, obtained);
    };
    Service<platform::Store>().Purchase({EnumName(offer), bundle->HeaderTitle}, {this, answered});
}

bool IAPController::IsOwned(OfferType offer) {
    // The saved record is enough by itself, even for an offer that the catalogue no longer lists.
    if (IsPurchased(offer)) return true;
    const IAPBundleContent* bundle = IAPContainer::Instance()->GetIAPBundleData(offer);
    return bundle && HoldsInFull(*bundle);
}

bool IAPController::IsPurchased(OfferType offer) {
    const std::vector<OfferType> obtained = ObtainedOffers();
    return std::count(obtained.begin(), obtained.end(), offer) > 0;
}

WeaponTypes IAPController::GunOf(IAPItemType itemType) {
    return ValueOf(itemType, Guns);
}

// The first table or flag that matches decides the reward, and an item matching none of them gives
// nothing.
void IAPController::GiveReward(IAPItemType itemType, bool equip) {
    if (const int tickets = ValueOf(itemType, Tickets)) {
        PlayerData::AddSkipAds(tickets);
        AnalController::ReportSkipAdGain(tickets, AnalyticsItemType, EnumName(itemType));
    } else if (const int money = ValueOf(itemType, Money)) {
        PlayerData::AddMoney(money);
        AnalController::ReportMoneyGain(money, AnalyticsItemType, EnumName(itemType));
    } else if (const WeaponTypes gun = GunOf(itemType); gun != WeaponTypes::None) {
        GiveGun(gun, equip);
    } else if (itemType == Item::DoubleGunPermanent) {
        PlayerData::SetPermanentDoubleGun(true);
    } else if (itemType == Item::SkipAdsPermanent) {
        PlayerData::SetPermanentSkipAdEnabled(true);
    } else if (itemType == Item::NoAds) {
        PlayerData::SetNoAdsForever(true);
    } else if (itemType == Item::NoAds24Hours) {
        // Time left over is extended, not replaced: with 10 hours remaining the end moves to 34
        // hours from now, while an end already past gives 24 hours from now.
        PlayerData::SetNoAds24HoursEndTime(std::max(Calendar::Now(), PlayerData::NoAds24HoursEndTime()) + TimedNoAds);
    }
}

}  // namespace game
