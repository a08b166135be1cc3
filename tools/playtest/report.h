#pragma once

#include <cstdint>
#include <string>

namespace playtest {

/// How a playtest went.
struct Report {
    int levels = 0;    ///< Played to their end.
    int finishes = 0;  ///< Those of them in which the finish was reached.
    long long frames = 0;
    double gameSeconds = 0;
    double wallSeconds = 0;

    /// One line, with the current world's faults, objects and state hash.
    std::string ToJson() const;
};

/// A fingerprint of the current world: every object's name, switch, placement and text, and the random numbers to come.
std::uint64_t StateHash();

}  // namespace playtest
