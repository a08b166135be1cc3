/*
 * Gives each slot that merge pieces raise its own class, told apart by `PartType`. The gun files
 * an attached part under that answer, so it must match the list the part is in: a scope that
 * answered `Grip` would replace the grip.
 */
#pragma once

#include "game/combat/gun/parts/weapon_part_behaviour.h"

// The five kinds of part that merge pieces raise.

namespace game {

// Needs no override, because the base class already answers `Magazine`.
class WeaponMagazineBehaviour : public WeaponPartBehaviour {};

class WeaponScopeBehaviour : public WeaponPartBehaviour {
public:
    WeaponPartTypes PartType() const override { return WeaponPartTypes::Scope; }
};

class WeaponGripBehaviour : public WeaponPartBehaviour {
public:
    static void Describe(Type<WeaponGripBehaviour>& type) {
        type.Base<WeaponPartBehaviour>().Field("handGripPoint", &WeaponGripBehaviour::handGripPoint, ".");
    }

    WeaponPartTypes PartType() const override { return WeaponPartTypes::Grip; }
    Ref<SceneObject> HandGripPoint() const { return handGripPoint; }

private:
    Ref<SceneObject> handGripPoint;
};

class WeaponMuzzleBehaviour : public WeaponPartBehaviour {
public:
    WeaponPartTypes PartType() const override { return WeaponPartTypes::Muzzle; }
};

class WeaponAttachmentBehaviour : public WeaponPartBehaviour {
public:
    WeaponPartTypes PartType() const override { return WeaponPartTypes::Attachment; }
};

}  // namespace game
