#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "engine/core/entity.h"

namespace playtest {

/// Counts the levels that are played, by whoever plays them, and prints a line on each.
class Scorecard : public engine::Entity {
public:
    explicit Scorecard(std::ostream& output);

    /// A level counts once it has ended and the next one stands ready.
    int Levels() const { return _levels; }
    int Finishes() const { return _finishes; }

private:
    void OnStarted();
    void OnCompleted(bool isFinish);
    void OnNextLevelReady();

    std::ostream& _output;
    int _levels = 0;
    int _finishes = 0;

    // Of the level in play.
    std::string _gun;
    std::string _parts;
    int _piecesBought = 0;
    int _moneyAtStart = 0;
    float _distance = 0;
    int _rowsPassed = 0;            ///< Of the end blocks.
    std::optional<bool> _isFinish;  ///< Empty until it has ended.
};

}  // namespace playtest
