/*
 * Hands out the inventory of an asset that content has to name.
 */
#pragma once

#include "framework/inventory/inventory.h"
#include "framework/services/singleton.h"
#include "game/prelude.h"

namespace game {

/// Holds the player's legacy inventory for the scene.
class PlayerCharacterBehaviour : public Singleton<PlayerCharacterBehaviour>, public IHasInventory {
public:
    static void Describe(Type<PlayerCharacterBehaviour>& type) {
        type.Required("playerInventory", &PlayerCharacterBehaviour::playerInventory);
    }

    void Initialize() {}
    void Dispose() {}
    // The asset is used without a test for an empty reference, so it must be set before the first
    // call. Callers get a reference, not a copy.
    Inventory& GetInventory() const override { return playerInventory->GetInventory(); }

private:
    Asset<InventoryObject> playerInventory;
};

}  // namespace game
