/*
 * Describes a reward as a kind plus the details for that kind, readable from authored data or
 * built in code. rewardType decides which of the other fields counts, and the rest stay at their
 * defaults. Each item constructor sets the kind together with its field, so the two cannot
 * disagree.
 */
#pragma once

#include <string>

#include "game/combat/abilities/ability_type.h"
#include "game/combat/gun/weapon_types.h"
#include "game/meta/collections/pet_type.h"
#include "game/meta/collections/skin_type.h"
#include "game/meta/rewards/reward_type.h"
#include "game/prelude.h"

namespace game {

/// One thing to give the player. An item reward that names no item stands for the next of its kind.
struct Reward {
    static void Describe(Type<Reward>& type) {
        // Only the kind must be given. A detail that is left out keeps its default, which is how
        // an item reward can name no item.
        type.Required("rewardType", &Reward::rewardType)
            .Field("rewardAmount", &Reward::rewardAmount)
            .Field("charmId", &Reward::charmId)
            .Field("petType", &Reward::petType)
            .Field("skinType", &Reward::skinType)
            .Field("weaponType", &Reward::weaponType)
            .Field("abilityType", &Reward::abilityType);
    }

    Reward() = default;
    // For rewards that are counted. No item is named here, even if the kind is one.
    Reward(RewardType type, int amount) : rewardType(type), rewardAmount(amount) {}
    // Explicit, so that a bare number does not silently become a charm: Reward(7) is charm 7,
    // while Reward(RewardType::Money, 7) is 7 money.
    explicit Reward(int charm) : rewardType(RewardType::Charm), charmId(charm) {}
    explicit Reward(PetType pet) : rewardType(RewardType::Pet), petType(pet) {}
    explicit Reward(SkinType skin) : rewardType(RewardType::Skin), skinType(skin) {}
    explicit Reward(WeaponTypes weapon) : rewardType(RewardType::Weapon), weaponType(weapon) {}
    explicit Reward(AbilityType ability) : rewardType(RewardType::Ability), abilityType(ability) {}

    // These two kinds are counted. For the others the amount is not shown, and the item
    // constructors leave it at 0.
    bool ShouldShowRewardAmount() const { return rewardType == RewardType::Money || rewardType == RewardType::SkipAds; }
    /// Empty for an item.
    std::string AmountText() const { return ShouldShowRewardAmount() ? std::to_string(rewardAmount) : ""; }

    // Read this before the fields below, since a detail of another kind means nothing.
    RewardType rewardType = RewardType::None;
    int rewardAmount = 0;  ///< Money or tickets.
    int charmId = 0;
    PetType petType = PetType::None;
    SkinType skinType = SkinType::Default;
    WeaponTypes weaponType = WeaponTypes::None;
    AbilityType abilityType = AbilityType::Default;
};

}  // namespace game
