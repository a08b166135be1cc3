#pragma once

#include <functional>

#include "game/meta/collections/panel/inventory_item_data.h"
#include "game/prelude.h"

namespace engine {
struct ScreenContents;
}

namespace playtest {

class Driver;

/// What a careful player does behind the tabs: the daily reward, the armory, charms, pets and ability upgrades.
class Errands {
public:
    explicit Errands(Driver& driver) : _driver(driver) {}

    /// Goes round the tabs that have something to offer, once between two runs, and no longer than until `deadline`
    /// (the driver's seconds). False when it is not the time.
    bool Run(const engine::ScreenContents& screen, double deadline);

private:
    using Match = std::function<bool(const engine::SceneObject&)>;

    void ClaimDailyReward();
    void EquipGun();
    void ImproveCharm();
    void ImprovePet();
    void UpgradeAbilities(double deadline);

    /// Selects an item of the collection, which equips it, and buys it if it is not owned.
    void Take(std::string_view kind, game::ItemType type, int id);
    /// Opens a tab, does `errand` there and comes back.
    void Visit(std::string_view tab, const std::function<void()>& errand);
    /// These two give the screen time to answer, and are false when there was nothing to tap.
    bool Tap(std::string_view name);
    bool TapFirst(const Match& matches);
    void ScrollDown();

    Driver& _driver;
    int _doneAfterLevel = -1;
};

}  // namespace playtest
