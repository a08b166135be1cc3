#pragma once

namespace game {

/// The money that a finished level pays. It is owed, and kept in the save, from the frame in which the level is counted
/// to the frame in which the end panel's first coin lands, so that a quit or a crash in between loses none of it: the
/// next start pays whatever it finds owed.
class LevelPay {
public:
    static constexpr const char* OwedKey = "LevelPayOwed";

    /// For the level that has just been counted: its money before any multiplier becomes owed.
    static void OweForLevel();
    static int Owed();
    /// A multiplier has been paid for, with an ad or a ticket, or given.
    static void OweMore(int amount);
    /// Credits what is owed and reports it. Nothing is owed afterwards.
    static void Pay();
};

}  // namespace game
