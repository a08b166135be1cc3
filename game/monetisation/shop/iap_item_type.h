#pragma once

#include "engine/core/enum.h"

namespace game {

// clang-format off
/// What a pack can contain. The guns are not in the order of `WeaponTypes`, so never convert by arithmetic.
ENGINE_ENUM(IAPItemType,
    None, DoubleGunPermanent,
    NoAds = 20, NoAds24Hours,
    SkipAds5 = 41, SkipAds10, SkipAds60, SkipAds100, SkipAds250, SkipAds500, SkipAdsPermanent = 49,
    SoftCurrency2500 = 100, SoftCurrency7500 = 102, SoftCurrency15k = 104, SoftCurrency30k = 106,
    SoftCurrency100k = 108, SoftCurrency250k = 110,
    Colt1911 = 200, Uzi, SawedShotgun, KrissVector, Tar21, Famas, BenelliM4, Ak74, Spas12, M4, SvdDragunov, ScarH,
    M249, Minigun,
    Level1Part = 301, Level2Part, Level3Part, Level4Part, Level5Part, Level6Part, Level7Part, Level8Part, Level9Part,
    Level10Part);
// clang-format on

}  // namespace game
