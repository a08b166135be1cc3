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

    void Write(const char* text) { std::ofstream(path) << text; }

    FetchStatus FetchAndActivate() {
        bool done = false;
        config.Fetch({this, [&] { config.Activate({this, [&] { done = true; }}); }});
        EXPECT_FALSE(done);
        EXPECT_TRUE(StepUntil([&] { return done; }));
        return config.Info().lastFetchStatus;
    }

    std::string path = DataFolder() + "/remote_config.json";
    FileRemoteConfig config{path};
    std::vector<ConfigUpdate> updates;
};

TEST_F(RemoteConfigTest, WithoutAGoodFileTheFetchFailsAndTheDefaultsStay) {
    EXPECT_EQ(FetchAndActivate(), FetchStatus::Failure);
    for (const char* text : {"", R"({"hp": 1)", "[1]", R"({"hp": 1e999})"}) {
        Write(text);
        EXPECT_EQ(FetchAndActivate(), FetchStatus::Failure) << text;
        EXPECT_EQ(config.GetValue("hp")->IntValue(), 400);
    }
    EXPECT_EQ(Logged("is ignored"), 4);
}

TEST_F(RemoteConfigTest, ABadValueKeepsItsDefaultAndTheRestCounts) {
    Write(R"({"hp": "many", "flag": "true", "levels": [3]})");
    EXPECT_EQ(FetchAndActivate(), FetchStatus::Success);

    EXPECT_EQ(config.GetValue("hp")->IntValue(), 400);
    EXPECT_EQ(config.GetValue("levels")->StringValue(), "1,2");
    EXPECT_TRUE(config.GetValue("flag")->BooleanValue());
    EXPECT_EQ(Logged("wrong type"), 2);
}

TEST_F(RemoteConfigTest, AnEditIsAnUpdateThatCountsOnceActivated) {
    Write(R"({"hp": 7.9, "flag": true, "levels": 5})");
    FetchAndActivate();
    Write(R"({"hp": -2.9, "levels": 5})");
    StepSeconds(3);

    ASSERT_EQ(updates.size(), 1u);
    EXPECT_THAT(updates[0].updatedKeys, ElementsAre("hp", "flag"));
    EXPECT_EQ(config.GetValue("hp")->IntValue(), 7);
    config.Activate({});
    EXPECT_EQ(config.GetValue("hp")->IntValue(), -2);
    EXPECT_EQ(config.GetValue("levels")->StringValue(), "5");
    EXPECT_FALSE(config.GetValue("flag")->BooleanValue());

    Write("{");
    StepSeconds(3);
    ASSERT_EQ(updates.size(), 2u);
    EXPECT_NE(updates[1].error, "");
    EXPECT_EQ(config.GetValue("hp")->IntValue(), -2);
}

}  // namespace
}  // namespace platform
