/*
 * Wears armour down hit by hit and shows what is left on its own health bar. Each hit compares the
 * remaining share with the threshold of every group and throws off those it has reached. At zero
 * it announces the break and closes the bar. Callers should ask whether the armour is active
 * before passing a hit, since a hit on spent armour would announce the break again.
 */
#include "game/combat/enemies/enemy_armor_behaviour.h"

#include "engine/physics/rigidbody.h"
#include "framework/services/vibrator.h"
#include "game/shell/flow/scene_controller.h"
#include "game/shell/widgets/progress_bar_controller.h"

namespace game {

namespace {

// Of the impulse that throws a piece off.
constexpr float MostSideways = 2;
constexpr float LeastUpwards = 4;
constexpr float MostUpwards = 8;

}  // namespace

void DestructibleArmorGroup::Describe(Type<DestructibleArmorGroup>& type) {
    type.Required("armorParts", &DestructibleArmorGroup::armorParts)
        .Required("destructedAtHealthPercentage", &DestructibleArmorGroup::destructedAtHealthPercentage);
}

void EnemyArmorBehaviour::Describe(Type<EnemyArmorBehaviour>& type) {
    type.Required("healthBar", &EnemyArmorBehaviour::healthBar)
        .Field("armorGroups", &EnemyArmorBehaviour::armorGroups)
        .Required("health", &EnemyArmorBehaviour::health)
        .Check(&EnemyArmorBehaviour::CheckHealth);
}

void EnemyArmorBehaviour::CheckHealth() const {
    // ReceiveHit divides by this value.
    if (health <= 0) throw std::invalid_argument("armour needs a health of at least 1");
}

void EnemyArmorBehaviour::Initialize() {
    _currentHealth = health;
    healthBar->Initialize();
    healthBar->Open();
    healthBar->UpdateProgressValue(1);
}

void EnemyArmorBehaviour::OnFrame() {
    SceneObject& bar = healthBar->Object();
    // Holds the bar at the world's own orientation, however the enemy turns.
    if (IsArmorActive() && bar.Rotation() != Quat{}) bar.SetRotation(Quat{});
}

void EnemyArmorBehaviour::ReceiveHit(float damage) {
    // A damage of 2.9 takes 10 down to 8, a share of 0.8. The result may fall below zero.
    _currentHealth = TruncateToInt(_currentHealth - std::trunc(double(damage)));
    const float fraction = float(_currentHealth) / float(health);
    healthBar->UpdateProgressValue(fraction);
    GotHit.Raise();

    for (DestructibleArmorGroup& group : armorGroups) {
        // One strong hit can throw off several groups: from 10 down to 4, those at 0.8 and 0.5 go
        // together. A threshold of 0 holds until the armour is used up.
        if (group.IsScattered || fraction > group.destructedAtHealthPercentage) continue;
        ScatterArmor(group.armorParts);
        group.IsScattered = true;
    }
    if (!IsArmorActive()) {
        ArmorBroken.Raise();
        healthBar->Close();
    }
    Vibrator::Light();
}

void EnemyArmorBehaviour::ScatterArmor(const std::vector<Ref<Rigidbody>>& armorParts) {
    for (const Ref<Rigidbody>& piece : armorParts) {
        piece->SetKinematic(false);
        piece->useGravity = true;
        // Moved out of the enemy, the pieces are not destroyed with it and no longer count as
        // parts of its ragdoll.
        piece->Object().SetParent(SceneController::LevelRoot());
        const Vec3 impulse{Random::Range(-MostSideways, MostSideways), Random::Range(LeastUpwards, MostUpwards),
                           Random::Range(-MostSideways, MostSideways)};
        // An impulse is divided by the mass, so a piece of mass 2 flies up at 2 to 4 units a
        // second.
        piece->AddForce(impulse, ForceMode::Impulse);
    }
}

}  // namespace game
