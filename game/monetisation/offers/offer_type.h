#pragma once

#include "engine/core/enum.h"

namespace game {

// clang-format off
/// Everything that can be offered to the player. A single gun's offer is 400 plus its `WeaponTypes` value.
ENGINE_ENUM(OfferType,
    DoubleGun = 1, TripleGun, Pet, FillBoard, SkillGate, DoubleSidedMagazine, LootIncomeIncrease,
    DoubleGunPermanent = 50,
    NoAdsPermanent = 101, NoAds24, GamerPack, HackerPack, ProPack, GameChanger, OneTimeOffer, BestSellerPack,
    VictoryPack, AdsFreePack, StarterPack,
    SkipAdsPermanent = 200, SkipAds5, SkipAds10, SkipAds60, SkipAds100, SkipAds250, SkipAds500,
    SoftCurrency2500 = 301, SoftCurrency7500, SoftCurrency15k, SoftCurrency30k, SoftCurrency100k, SoftCurrency250k,
    Colt1911 = 401, SawedShotgun, Uzi, KrissVector, Tar21, Famas, BenelliM4, Ak74, Spas12, M4, SvdDragunov, ScarH,
    M249, Minigun,
    RateUs = 666);
// clang-format on

ENGINE_ENUM(GunOfferTypes, DoubleGun = 1, TripleGun);

}  // namespace game
