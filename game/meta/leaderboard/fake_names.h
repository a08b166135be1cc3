/*
 * Holds the nicknames grouped by country, and the row that the leaderboard makes of each name.
 */
#pragma once

#include <string>
#include <vector>

#include "game/prelude.h"

namespace game {

// The values start at 1, so a country that was never set, which is 0, equals none of them.
ENGINE_ENUM(Countries, Brazil = 1, Canada, China, Germany, France, Ireland, Italy, Japan, Mexico, Russia, SouthKorea,
            Spain, Switzerland, Turkiye, UnitedKingdom, USA);

/// The nicknames of the made-up players.
struct FakeNames {
    struct Pair {
        static void Describe(Type<Pair>& type) {
            type.Required("country", &Pair::country).Required("names", &Pair::names);
        }

        Countries country{};
        std::vector<std::string> names;
    };

    static void Describe(Type<FakeNames>& type) { type.Required("Pairs", &FakeNames::Pairs); }

    std::vector<Pair> Pairs;
};

/// One row of the leaderboard.
struct FakeLBData {
    // Counts from 1 at the top; 0 until the shuffled rows are numbered.
    int Rank = 0;
    Countries Country{};
    std::string Name;
};

}  // namespace game
