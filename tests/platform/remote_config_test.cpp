/*
 * Writes settings files and checks which values FileRemoteConfig then gives out. A file takes
 * effect in two ways: a test fetches and activates it, or the config notices an edit while frames
 * are stepped, sends an update and waits for Activate. The defaults set in the constructor are
 * what a missing or unusable value falls back to. Log lines are counted over the whole test, so
 * the expected counts add up across rounds.
 */
#include <fmt/core.h>

#include <fstream>

#include "platform/config/file_remote_config.h"
#include "tests/support/fixture.h"

namespace platform {
namespace {

using testing::ElementsAre;

class RemoteConfigTest : public engine::WorldTest {
protected:
    RemoteConfigTest() {
        config.SetDefaults({{"hp", 400}, {"flag", false}, {"levels", "1,2"}}, {});
        config.ConfigUpdated.Subscribe(this, [this](const ConfigUpdate& update) { updates.push_back(update); });
    }

    // The temporary stream closes at the end of the statement, so the text is complete on disk
    // before the next fetch.
    void Write(const char* text) { std::ofstream(path) << text; }

    // Activates after a failed fetch too, since the callback comes either way. The status tells
    // the two apart.
    FetchStatus FetchAndActivate() {
        bool done = false;
        config.Fetch({this, [&] { config.Activate({this, [&] { done = true; }}); }});
        // The answer may not come from within the call itself, but from a later frame.
        EXPECT_FALSE(done);
        EXPECT_TRUE(StepUntil([&] { return done; }));
        return config.Info().lastFetchStatus;
    }

    // Declared before the config, which is built from it: members are initialised in the order of
    // declaration.
    std::string path = DataFolder() + "/remote_config.json";
    FileRemoteConfig config{path};
    std::vector<ConfigUpdate> updates;
};

TEST_F(RemoteConfigTest, WithoutAGoodFileTheFetchFailsAndTheDefaultsStay) {
    // No file has been written yet.
    EXPECT_EQ(FetchAndActivate(), FetchStatus::Failure);
    // The last is far larger than any settings, yet good JSON.
    const std::string huge = R"({"hp": 1, "levels": ")" + std::string(2 << 20, '1') + "\"}";
    // Nothing, an object cut short, an array in place of an object, and a string of 2 << 20 =
    // 2,097,152 digits. Two of them set hp to 1, so the 400 below shows that no part of them was
    // used.
    for (const std::string& text : {std::string{}, std::string{R"({"hp": 1)"}, std::string{"[1]"}, huge}) {
        Write(text.c_str());
        EXPECT_EQ(FetchAndActivate(), FetchStatus::Failure) << text.substr(0, 20);
        EXPECT_EQ(config.GetValue("hp")->IntValue(), 400);
    }
    EXPECT_EQ(Logged("is ignored"), 4);
    EXPECT_EQ(Logged("larger than"), 1);

    // Watched for a while, the large file is not read again, nor reported.
    StepSeconds(3);
    EXPECT_EQ(Logged("is ignored"), 4);
    EXPECT_TRUE(updates.empty());
}

TEST_F(RemoteConfigTest, ABadValueKeepsItsDefaultAndTheRestCounts) {
    // Numbers beyond the range of a double spoil only their own key, wherever they stand.
    for (const char* hp : {R"("many")", "1e999", "-1e400", "1" /* 400 nines */}) {
        std::string spoilt = hp;
        // A number of 400 digits is beyond a double, which ends near 1.8e308, though it has no
        // exponent to give it away.
        if (spoilt == "1") spoilt = std::string(400, '9');
        // The comment and the note hold quotes and 1e999 as mere text. A search for numbers out of
        // range that did not skip comments, strings and escaped quotes would stumble over them.
        const std::string text = R"({/* a "comment" 1e999 */ "flag": "true", "hp": )" + spoilt +
                                 R"(, "levels": [3], "note": "1e999 \" 1e999"})";
        Write(text.c_str());
        EXPECT_EQ(FetchAndActivate(), FetchStatus::Success) << hp;

        EXPECT_EQ(config.GetValue("hp")->IntValue(), 400);
        EXPECT_EQ(config.GetValue("levels")->StringValue(), "1,2");
        // The text "true" is accepted for a flag.
        EXPECT_TRUE(config.GetValue("flag")->BooleanValue());
        EXPECT_EQ(config.GetValue("note")->StringValue(), R"(1e999 " 1e999)");
    }
    // Of the four rounds, one has text for hp and three a number out of range. The list given for
    // levels is wrong in all four.
    EXPECT_EQ(Logged(R"(the value of "hp" is of the wrong type)"), 1);
    EXPECT_EQ(Logged(R"(the value of "hp" is out of range; its default stays)"), 3);
    EXPECT_EQ(Logged(R"(the value of "levels" is of the wrong type)"), 4);
}

TEST_F(RemoteConfigTest, ManyUnknownSettingsAreNamedOnlyAFewTimes) {
    std::string text = R"({"hp": 5)";
    // Of every kind: those the game could not read are no reason to name them more.
    const char* values[] = {"1", "null", "[]", "{}", "1e999"};
    for (int i = 0; i < 1000; ++i) text += fmt::format(R"(, "unknown{}": {})", i, values[i % std::size(values)]);
    Write((text + "}").c_str());
    EXPECT_EQ(FetchAndActivate(), FetchStatus::Success);

    EXPECT_EQ(config.GetValue("hp")->IntValue(), 5);
    // Five names get a line of their own and a sixth line sums up the rest: 5 + 995 = 1000.
    EXPECT_EQ(Logged("the game has no setting"), 6);
    EXPECT_EQ(Logged("the game has no setting of 995 further names"), 1);
    // A fifth of the unknown settings, 200, are 1e999. They must not be reported as known ones out
    // of range would be.
    EXPECT_EQ(Logged("its default stays"), 0);
}

TEST_F(RemoteConfigTest, AnEditIsAnUpdateThatCountsOnceActivated) {
    Write(R"({"hp": 7.9, "flag": true, "levels": 5})");
    FetchAndActivate();
    Write(R"({"hp": -2.9, "levels": 5})");
    // No fetch here: the config has to notice the edit by itself.
    StepSeconds(3);

    // The file that was fetched first does not count as an update. The edit changes hp and drops
    // flag, which goes back to its default, so both are named. The unchanged levels is not.
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_THAT(updates[0].updatedKeys, ElementsAre("hp", "flag"));
    // The edit waits for Activate. Fractions are cut towards zero: 7.9 gives 7, and -2.9 later
    // gives -2.
    EXPECT_EQ(config.GetValue("hp")->IntValue(), 7);
    config.Activate({});
    EXPECT_EQ(config.GetValue("hp")->IntValue(), -2);
    EXPECT_EQ(config.GetValue("levels")->StringValue(), "5");
    EXPECT_FALSE(config.GetValue("flag")->BooleanValue());

    Write("{");
    StepSeconds(3);
    ASSERT_EQ(updates.size(), 2u);
    // A broken edit is announced with an error, and the active values stay.
    EXPECT_NE(updates[1].error, "");
    EXPECT_EQ(config.GetValue("hp")->IntValue(), -2);
}

}  // namespace
}  // namespace platform
