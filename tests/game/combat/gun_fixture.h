#pragma once

#include "game/combat/abilities/weapon_ability_behaviour.h"
#include "game/combat/gun/gun_behaviour.h"
#include "game/combat/roulette/weapon_ability_roulette_behaviour.h"
#include "game/shell/state/asset_controller.h"
#include "game/shell/state/player_data.h"
#include "game/shell/state/runner_config.h"
#include "tests/game/combat/firing_range.h"

namespace game {

/// The firing range with real guns.
class GunFixture : public FiringRangeTest {
protected:
    GunFixture() {
        Spawn("services/collections");
        RunnerConfig::Clear();  // As every level does.
    }

    /// A gun as a run makes it, with its saved parts.
    static Ref<GunBehaviour> MakeGun(const std::vector<AbilityType>& wheel = {},
                                     AbilityRouletteType size = AbilityRouletteType::ThreeSegment,
                                     WeaponTypes type = WeaponTypes::COLTM1911) {
        std::vector<AbilityRef> abilities;
        for (const AbilityType ability : wheel) abilities.push_back(MakeAbility(ability));
        const auto gun = AssetController::Instance()->GetWeapon(type);
        gun->SetLocalPos(Muzzle);
        gun->Init(Layer::Named("Projectile"), true, size, true, abilities, GunLocation::Right);
        return gun;
    }
};

}  // namespace game
