#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/calendar.h"
#include "game/meta/quests/mission_controller.h"
#include "game/prelude.h"

namespace game {

/// What the save says that the player has, and has been paid for.
struct Holdings {
    struct Upgrade {
        int level = 0;
        int nextPrice = 0;
        float effect = 0;
    };

    /// Needs the main scene, for the prices.
    static Holdings Read();

    int money = 0;
    int piecesBought = 0;
    /// On the grid or waiting for a slot.
    int pieces = 0;
    int boxes = 0;
    double piecesWorth = 0;  ///< In pieces of level 1.
    bool isBoxOwed = false;
    int partLevels = 0;  ///< Of all guns together.
    std::map<std::string, Upgrade> upgrades;
    int collectibles = 0;
    int abilities = 0;
    int guns = 0;
    bool hasEveryGun = false;
    int tickets = 0;
    bool hasEndlessTickets = false;
    int levels = 0;
    int payOwed = 0;  ///< For the level last counted, until its first coin lands.

    int chapter = 0;
    Asset<GroupMission> chapterData;
    MissionController::States quests;
    int loginDay = 0;
    DateTime loginDate;
    DateTime dailyDate;
};

/// Where money may come from that the save keeps no record of.
enum class Income { None, Pack, Run };

/// What is wrong with a save that goes from `before` to `after` in one transaction: goods without their price, a price
/// without its goods, a reward without the record that prevents a second one, or a record without its reward.
std::vector<std::string> Audit(const Holdings& before, const Holdings& after, Income income);

}  // namespace game
