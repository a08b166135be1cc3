#pragma once

#include "game/meta/rewards/reward.h"

namespace game {

/// Gives the player rewards, and announces all but money. One that cannot be given is logged and changes nothing.
class RewardController {
public:
    static constexpr int NextCharm = -1;

    /// Items are equipped at once.
    static void GiveReward(const Reward& reward);
    /// An item is the next of its kind. An ability has to be named, so this gives none.
    static void GiveReward(RewardType type, int amount);

    static void GiveMoneyReward(int amount);
    static void GiveSkipAdReward(int amount, bool showPopup);
    static void GiveCharmReward(int charmId, bool equip, bool showPopup);
    /// `None` gives the next locked pet.
    static void GivePetReward(PetType petType, bool equip, bool showPopup);
    /// For the gun that is equipped now. `Default` gives one of its locked skins at random.
    static void GiveSkinReward(SkinType skinType, bool equip, bool showPopup);
    static void GiveWeaponReward(WeaponTypes weaponType, bool equip, bool showPopup);
    static void GiveAbilityReward(AbilityType abilityType, bool showPopup);
};

}  // namespace game
