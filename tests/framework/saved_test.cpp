/*
 * Writes values under a key and reads them back, both as typed values and as the raw text they are
 * stored as. The tests go from well-formed values through partly bad ones, where good items are
 * kept, to values so long or broken that the caller's fallback is given. Several read the same key
 * repeatedly, because a problem is to be logged once and a later write must replace whatever was
 * remembered about the old value.
 */
#include "framework/saved/saved.h"

#include "tests/support/game_fixture.h"

namespace framework {
namespace {

using testing::ElementsAre;
using SavedTest = game::GameTest;

// The gap makes Collect's number, 7, differ from its position, and leaves 5 free as a number that
// is no Goal.
ENGINE_ENUM(Goal, Merge, Shoot, Collect = 7);

struct Progress {
    float progression = 0;
    bool isClaimed = false;

    // Passes each field's saved name with a reference to it, in the order in which the JSON lists
    // them.
    void SavedFields(auto&& field) {
        field("progression", progression);
        field("isClaimed", isClaimed);
    }
    bool operator==(const Progress&) const = default;
};
using Quests = std::vector<std::pair<Goal, Progress>>;

TEST_F(SavedTest, ListsTablesAndRecordsHaveTheirSavedForms) {
    const Quests quests{{Goal::Collect, {0.1f, true}}, {Goal::Merge, {3, false}}};
    // The quotes in the key check that it is escaped, and INT32_MAX is the largest int a list must
    // keep.
    const std::map<std::string, std::vector<int>> table{{"a \"b\"", {0, INT32_MAX}}};
    Saved::Write("list", std::vector{Goal::Collect, Goal::Merge});
    Saved::Write("quests", quests);
    Saved::Write("table", table);
    Saved::Write("empty", std::vector<int>{});
    Restart();

    // A list of enum values is stored as numbers, while a table with enum keys is stored by name.
    EXPECT_EQ(Saved::Read<std::string>("list"), "7,0");
    EXPECT_EQ(Saved::Read<std::string>("quests"),
              R"({"Collect":{"progression":0.1,"isClaimed":true},"Merge":{"progression":3,"isClaimed":false}})");
    EXPECT_EQ(Saved::Read<Quests>("quests"), quests);
    EXPECT_EQ(Saved::Read("table", decltype(table){}), table);
    // A stored empty list reads as empty; only an absent key gives the fallback.
    EXPECT_THAT(Saved::Read("empty", std::vector{1}), ElementsAre());
    EXPECT_THAT(Saved::Read("absent", std::vector{1}), ElementsAre(1));
}

TEST_F(SavedTest, BadItemsAreLoggedOnceAndTheRestIsKept) {
    // The empty items are passed over silently. x is no number, 5 is no Goal and 99999999999 does
    // not fit in an int, which makes the three log lines; 1 and 7 remain.
    Saved::Write("list", ",1,x,,5,99999999999,7,");
    // Three problems again: an unknown name, an entry that is no object and a progression that is
    // text. Shoot is kept, with progression at its default of 0 and isClaimed as saved.
    Saved::Write("quests", R"({"Fly":{},"Merge":4,"Shoot":{"progression":"far","isClaimed":true}})");

    // The second read must give the same result without logging again, which would make six lines.
    for (int read = 0; read < 2; ++read) {
        EXPECT_THAT(Saved::Read<std::vector<Goal>>("list"), ElementsAre(Goal::Shoot, Goal::Collect));
        EXPECT_EQ(Saved::Read<Quests>("quests"), (Quests{{Goal::Shoot, {0, true}}}));
    }
    EXPECT_EQ(Logged("\"list\""), 3);
    EXPECT_EQ(Logged("\"quests\""), 3);
}

TEST_F(SavedTest, AValueOfVeryManyBadItemsIsReadAtOnceAndLoggedBriefly) {
    std::string text = "{";
    for (int i = 0; i < 5'000; ++i) text += fmt::format("{}\"Goal{}\":{{}}", i == 0 ? "" : ",", i);
    Saved::Write("quests", text + "}");

    EXPECT_THAT(Saved::Read<Quests>("quests"), ElementsAre());
    // 5,000 bad entries may add only six lines for this key; a single line covers further
    // problems.
    EXPECT_EQ(Logged("\"quests\""), 6);
    EXPECT_EQ(Logged("further problems"), 1);
}

TEST_F(SavedTest, AListFarLongerThanPlayMakesReadsAsItsFallbackUntilItIsWritten) {
    // Joins count copies with commas: "7" three times is "7,7,7".
    const auto repeated = [](std::string_view item, int count) {
        std::string text{item};
        for (int i = 1; i < count; ++i) text.append(",").append(item);
        return text;
    };
    Saved::Write("goals", repeated("7", 1'000));
    Saved::Write("numbers", repeated("2", 2'000'000));
    // What counts as too long depends on the item type: 1,000 goals are refused, while 5,000 ints
    // are fine.
    Saved::Write("long but fair", repeated("2", 5'000));
    for (int read = 0; read < 3; ++read) {
        EXPECT_THAT(Saved::Read("goals", std::vector{Goal::Shoot}), ElementsAre(Goal::Shoot));
        EXPECT_THAT(Saved::Read("numbers", std::vector{1}), ElementsAre(1));
        EXPECT_EQ(Saved::Read<std::vector<int>>("long but fair").size(), 5'000u);
    }
    EXPECT_EQ(Logged("far more than play makes"), 2);

    // Two writes in a row, so the second must also replace what reading the first one left behind.
    for (const Goal goal : {Goal::Merge, Goal::Collect}) {
        Saved::Write("goals", std::vector{goal});
        EXPECT_THAT(Saved::Read<std::vector<Goal>>("goals"), ElementsAre(goal));
    }
    Saved::Delete("goals");
    EXPECT_THAT(Saved::Read("goals", std::vector{Goal::Shoot}), ElementsAre(Goal::Shoot));
}

TEST_F(SavedTest, AJsonValueFarLongerThanPlayMakesReadsAsItsFallbackUntilItIsWritten) {
    std::string many = "[";
    for (int i = 0; i < 20'000; ++i) many += i == 0 ? "\"a\"" : ",\"a\"";
    Saved::Write("ids", many + "]");
    const std::vector<std::string> fallback{"b"};
    for (int read = 0; read < 3; ++read) EXPECT_EQ(Saved::Read("ids", fallback), fallback);
    EXPECT_EQ(Logged("\"ids\": a list of 20000 items, far more than play makes"), 1);

    // What was parsed before goes with each write and delete.
    for (const std::vector<std::string>& written : {std::vector<std::string>{"c"}, {"d", "e"}}) {
        Saved::Write("ids", written);
        EXPECT_EQ(Saved::Read("ids", fallback), written);
        // Reading the key as another type between the writes must not return or disturb the list
        // of strings.
        EXPECT_EQ(Saved::Read<Quests>("ids"), Quests{});
    }
    Saved::Write("ids", Quests{{Goal::Shoot, {2, true}}});
    EXPECT_EQ(Saved::Read<Quests>("ids"), (Quests{{Goal::Shoot, {2, true}}}));
    Saved::Delete("ids");
    EXPECT_EQ(Saved::Read("ids", fallback), fallback);
}

TEST_F(SavedTest, WhatCannotBeReadAtAllGivesTheFallback) {
    const Quests fallback{{Goal::Merge, {1, true}}};
    // In turn: cut-off JSON, an array where a table is expected, null, and deep nesting, both
    // unclosed and closed.
    for (const std::string& text : {std::string{"{\"Merge\":"}, std::string{"[1]"}, std::string{"null"},
                                    std::string(100'000, '['), std::string(80'000, '[') + std::string(80'000, ']')}) {
        Saved::Write("text", text);
        EXPECT_EQ(Saved::Read("text", fallback), fallback);
        EXPECT_EQ(Saved::Read("text", DateTime{5}), DateTime{5});
        EXPECT_EQ(Saved::Read("text", 3), 3);
    }
    Saved::Write("number", 42);
    // 42 is stored properly but is no Goal, so the fallback is given; nor does a lone number read
    // as a list.
    EXPECT_EQ(Saved::Read("number", Goal::Shoot), Goal::Shoot);
    EXPECT_THAT(Saved::Read("number", std::vector{1}), ElementsAre(1));
    // Infinity is not a value that reads back, so the fallback of 1 is given.
    Saved::Write("float", INFINITY);
    EXPECT_EQ(Saved::Read("float", 1.f), 1);
    for (const std::string& line : logLines) EXPECT_LT(line.size(), 300u);
}

}  // namespace
}  // namespace framework
