/*
 * Hands the gun components to the registry it is given, so that one call covers the gun, the parts
 * that go on it and the separate player weapon. It keeps no state, and new components join one of
 * these lists.
 */
#include "game/combat/gun/types.h"

#include "game/combat/gun/gun_audio_behaviour.h"
#include "game/combat/gun/gun_behaviour.h"
#include "game/combat/gun/parts/gun_part_level_indicator_element.h"
#include "game/combat/gun/parts/weapon_charm_behaviour.h"
#include "game/combat/gun/parts/weapon_parts.h"
#include "game/combat/gun/player_ranged_weapon_behaviour.h"

namespace game {

void RegisterGunTypes(TypeRegistry& types) {
    types.Add<GunBehaviour, GunAudioBehaviour, GunPartLevelIndicatorElement, HingeJointCorrector>();
    types.Add<WeaponMagazineBehaviour, WeaponScopeBehaviour, WeaponGripBehaviour, WeaponMuzzleBehaviour,
              WeaponAttachmentBehaviour, WeaponCharmBehaviour>();
    types.Add<PlayerRangedWeaponBehaviour>();
}

}  // namespace game
