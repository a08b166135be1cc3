#pragma once

namespace game {

/// The numbers on the end blocks: each is greater than the last by a step that itself grows.
struct EndBlockSeries {
    /// The series for the abilities that the player has unlocked.
    static EndBlockSeries Current();

    /// Indexes 0 and 1 both give `start`. A number too large for an int stays at the largest.
    int At(int index) const;

    double start = 0;
    double step = 0;
    double stepGrowth = 0;
};

}  // namespace game
