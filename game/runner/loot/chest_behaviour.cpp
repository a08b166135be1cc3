/*
 * Swings a chest's lid and, when an opening swing ends, drops one piece of loot from the table and
 * throws it.
 */
#include "game/runner/loot/chest_behaviour.h"

#include "engine/physics/rigidbody.h"
#include "engine/tween/tween.h"

namespace game {

namespace {

constexpr float LidTime = 0.25f;
constexpr Vec3 ThrowVelocity{0, 0.3f, -2};

}  // namespace

void ChestBehaviour::Describe(Type<ChestBehaviour>& type) {
    type.Required("lid", &ChestBehaviour::lid)
        .Field("LootPrefabs", &ChestBehaviour::LootPrefabs)
        .Required("lootType", &ChestBehaviour::lootType)
        .Field("lidOpenAngle", &ChestBehaviour::lidOpenAngle)
        .Field("lidCloseAngle", &ChestBehaviour::lidCloseAngle);
}

void ChestBehaviour::ToggleLid(bool open) {
    const Tween turn = tween::LocalRotate(lid, open ? lidOpenAngle : lidCloseAngle, LidTime);
    // Closing spawns nothing.
    if (open) turn.OnComplete(this, &ChestBehaviour::SpawnLoot);
}

void ChestBehaviour::SpawnLoot() {
    const Ref<LootBehaviour> loot = DropLoot(LootPrefabs, lootType, Object().Position());
    // A velocity change ignores mass, so light and heavy loot leave equally fast. The loot is
    // empty when the table lacks the type.
    if (loot) loot->GetRigidbody()->AddForce(ThrowVelocity, ForceMode::VelocityChange);
}

}  // namespace game
