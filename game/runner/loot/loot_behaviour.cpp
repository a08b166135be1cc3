/*
 * Gives loot its common life: it falls into place when enabled, and when collected it announces
 * its type, shrinks and then pays through the subclass.
 */
#include "game/runner/loot/loot_behaviour.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tween.h"
#include "game/shell/flow/scene_controller.h"

namespace game {

namespace {

constexpr float DropHeight = 0.5f;
constexpr float DropTime = 0.5f;
constexpr float ShrinkTime = 0.5f;

}  // namespace

void LootBehaviour::Describe(Type<LootBehaviour>& type) {
    type.Field("trigger", &LootBehaviour::trigger, ".").Required("lootType", &LootBehaviour::lootType);
}

void LootBehaviour::Initialize() {
    // The placed height is where it lands: put at y 1, it starts at 1.5 and falls back to 1.
    const float restHeight = Object().Position().y;
    Object().Move(axis::Up * DropHeight);
    tween::MoveY(Object(), restHeight, DropTime).Ease(Ease::InQuad);
}

void LootBehaviour::Dispose() {
    trigger->SetEnabled(false);
    tween::Scale(Object(), 0, ShrinkTime).Ease(Ease::Linear);
}

void LootBehaviour::GetCollected() {
    // Set before the event is raised, so a listener that leads back here cannot make it pay twice.
    if (std::exchange(_collected, true)) return;
    Collected.Raise(lootType);
    Dispose();
    Pay();
}

Ref<Rigidbody> LootBehaviour::GetRigidbody() const {
    return Object().GetInChildren<Rigidbody>();
}

void LootBehaviour::OnDisable() {
    // Ends a drop or shrink that is still running on the object.
    tween::Kill(Object());
}

Ref<LootBehaviour> DropLoot(const LootTable& table, LootTypes type, Vec3 position) {
    const auto entry = table.find(type);
    if (entry == table.end()) return {};
    return entry->second.Instantiate(position, Quat{}, SceneController::LevelRoot());
}

}  // namespace game
