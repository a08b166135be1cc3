#pragma once

#include "game/runner/loot/loot_behaviour.h"

namespace game {

/// A chest that throws its loot towards the runner when its lid has opened.
class ChestBehaviour : public Component {
public:
    static void Describe(Type<ChestBehaviour>& type);

    void ToggleLid(bool open);

private:
    void SpawnLoot();

    Ref<SceneObject> lid;
    LootTable LootPrefabs;
    LootTypes lootType = LootTypes::Money;
    Vec3 lidOpenAngle{0};
    Vec3 lidCloseAngle{0};
};

}  // namespace game
