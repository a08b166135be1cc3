#pragma once

#include <array>

#include "framework/events/subject.h"
#include "game/combat/gun/weapon_types.h"
#include "game/prelude.h"

namespace game {

/// One row of the year table.
struct YearItemInfo {
    WeaponTypes YearItemType;
    int YearBonus;  ///< The total years from which this gun is the current one.
};

/// The player's years, and the gun that they reach.
class YearItemData {
public:
    static inline StaticEvent<> AddedYearsChanged;
    static inline StaticEvent<> BonusYearsChanged;

    /// Added to every year that is shown.
    static constexpr int Year = 0;
    static constexpr std::array<YearItemInfo, 14> YearItems{{
        {WeaponTypes::COLTM1911, 0},
        {WeaponTypes::SAWEDSHOTGUN, 400},
        {WeaponTypes::UZI, 800},
        {WeaponTypes::KRISSVECTOR, 1200},
        {WeaponTypes::TAR21, 1600},
        {WeaponTypes::FAMAS, 2000},
        {WeaponTypes::BENELLIM4, 2400},
        {WeaponTypes::AK74, 2800},
        {WeaponTypes::SPAS12, 3200},
        {WeaponTypes::M4, 3600},
        {WeaponTypes::SVDDRAGUNOV, 4000},
        {WeaponTypes::SCARH, 4400},
        {WeaponTypes::M249, 4800},
        {WeaponTypes::MINIGUN, 5200},
    }};

    /// The saved years; never negative.
    static int AddedYears();
    static void SetAddedYears(int value);
    /// The years gathered in this run; never negative.
    static int BonusYears();
    static void SetBonusYears(int value);
    /// Both together.
    static int TotalYears();

    /// The starting gun until either kind of years has been set, and from then on the gun that the total reaches.
    static Subject<WeaponTypes>& CurrentYearItem();
    static void SetToCurrentYearItem();
    /// Puts the saved years one past that gun's row. A type that is not in the table changes nothing.
    static void SetCurrentYearToItem(WeaponTypes weaponType);
};

}  // namespace game
