#pragma once

#include <vector>

#include "game/prelude.h"

namespace engine {
class Rigidbody;
}

namespace game {

class ProgressBarController;

/// Pieces of armour that come off together.
struct DestructibleArmorGroup {
    static void Describe(Type<DestructibleArmorGroup>& type);

    std::vector<Ref<Rigidbody>> armorParts;
    float destructedAtHealthPercentage = 0;  ///< A share of the armour's health: 0.5 is half.
    bool IsScattered = false;
};

/// Takes an enemy's hits until it is used up, and flies off piece by piece on the way.
class EnemyArmorBehaviour : public Component {
public:
    Event<> GotHit;
    Event<> ArmorBroken;

    static void Describe(Type<EnemyArmorBehaviour>& type);

    /// Fills it up; runs whenever it is enabled.
    void Initialize();
    /// Takes the whole part of `damage`.
    void ReceiveHit(float damage);
    /// Throws the pieces off; they stay with the level.
    static void ScatterArmor(const std::vector<Ref<Rigidbody>>& armorParts);
    bool IsArmorActive() const { return _currentHealth > 0; }

private:
    void OnEnable() override { Initialize(); }
    void OnFrame() override;
    void CheckHealth() const;

    Ref<ProgressBarController> healthBar;
    std::vector<DestructibleArmorGroup> armorGroups;
    int health = 1;

    int _currentHealth = 0;
};

}  // namespace game
