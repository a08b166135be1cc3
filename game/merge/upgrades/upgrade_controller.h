#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/services/singleton.h"
#include "game/prelude.h"

namespace game {

class IUpgrade;
class UpgradeElementView;

/// The upgrades on sale between runs.
class UpgradeController : public Singleton<UpgradeController> {
public:
    static inline StaticEvent<> NewItemUpgradePurchased;
    /// The saved count of unlocked slots has already risen.
    static inline StaticEvent<> NewSlotUpgradePurchased;

    static void Describe(Type<UpgradeController>& type);

    /// True from the level at which the upgrade buttons appear.
    static bool IsOnSale();

    /// Loads the upgrades; later calls do nothing.
    void Initialize();
    /// Throws for an id that is not on the list.
    Ref<IUpgrade> Get(const std::string& id);

private:
    void OnUpgraded(IUpgrade& upgrade);
    void OnAllSlotsFilled();
    void OnSlotEmptied();
    void StopSellingSlotsIfNoneLeft();

    std::vector<Ref<IUpgrade>> upgrades;
    Ref<UpgradeElementView> buyItemButton;  ///< Empty when new pieces are not sold as an upgrade.
    Ref<UpgradeElementView> buySlotButton;

    std::map<std::string, Ref<IUpgrade>> _upgrades;
};

}  // namespace game
