// The keys are dealt into groups, and one group at a time is spoilt. With as many groups as keys, each has its turn.
#include <fmt/format.h>

#include <fstream>
#include <limits>

#include "game/shell/level_end/level_pay.h"
#include "game/shell/state/game_config.h"
#include "platform/config/file_remote_config.h"
#include "tests/soak/soak_fixture.h"
#include "tests/soak/watched_settings.h"

namespace game {
namespace {

using Value = Save::mapped_type;
using Keys = std::vector<std::string>;

constexpr double RunTime = 8;  // Seconds: far enough to shoot at gates and pass them.

/// A number is put in place of each number that a value holds, also inside lists and tables.
struct Damage {
    const char* name;
    std::optional<double> number;
};

void PrintTo(const Damage& damage, std::ostream* output) {
    *output << damage.name;
}

const Damage Damages[] = {{"Garbage"},
                          {"WrongType"},
                          {"DeeplyNested"},
                          {"Zero", 0},
                          {"MinusOne", -1},
                          {"HighestInteger", std::numeric_limits<int>::max()},
                          {"LowestInteger", std::numeric_limits<int>::min()},
                          {"Huge", 3e38},
                          {"HugeNegative", -3e38}};

/// Saved values that rightly change at start-up when another has.
struct Dependent {
    const char* source;
    const char* keyStart;
};

constexpr Dependent Dependents[] = {{LevelPay::OwedKey, "PlayerMoney"},
                                    {"UnlockedWeapons", "EquippedWeaponType"},
                                    {"UnlockedWeapons", "AddedYears"},
                                    {"CurrentGroupMissionIndex", "GroupMissionsPersistent"},
                                    {"EquippedCharmId", "WeaponPartLevels"}};

std::string WithNumbers(std::string_view text, double number) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool followsName = i > 0 && std::isalpha(text[i - 1]);
        const std::size_t end = std::min(text.find_first_not_of("-.0123456789", i), text.size());
        if (end == i) {
            result += text[i];
            continue;
        }
        result += followsName ? std::string{text.substr(i, end - i)} : fmt::format("{}", number);
        i = end - 1;
    }
    return result;
}

class BadValuesTest : public SoakTest, public testing::WithParamInterface<Damage> {
protected:
    bool IsGarbage() const { return GetParam().name == std::string_view{"Garbage"}; }
    /// Valid JSON, and deeper than any reader that recurses could follow. The values of one remote file share
    /// `depth`, since a file of more than a megabyte is refused as a whole.
    std::string Nested(std::size_t depth = 80'000) const {
        return GetParam().name == std::string_view{"DeeplyNested"} ? std::string(depth, '[') + std::string(depth, ']')
                                                                   : "";
    }

    std::vector<Keys> Deal(const auto& values) const {
        std::vector<Keys> groups(std::min<std::size_t>(Extent("KEY_GROUPS", 2), values.size()));
        std::size_t dealt = 0;
        for (const auto& [key, value] : values) groups[dealt++ % groups.size()].push_back(key);
        fmt::print("{} keys in {} groups\n", values.size(), groups.size());
        return groups;
    }

    /// At once, so that it is also there after a crash.
    static void Announce(const Keys& group) { fmt::print(stderr, "spoiling {}\n", fmt::join(group, " ")); }

    /// An empty `value` stands for a key that the game reads and has not written.
    Value Spoilt(const Value& value) const {
        const auto* text = std::get_if<std::string>(&value);
        const std::optional<double> number = GetParam().number;
        if (!number) return IsGarbage() ? Value{"%s{\"\xff,]"} : Nested().empty() ? Value{} : Value{Nested()};
        if (text) return WithNumbers(*text, *number);
        return *number == TruncateToInt(*number) ? Value{int(*number)} : Value{float(*number)};
    }

    std::string SpoiltJson(const platform::ConfigValue& value, std::size_t keysInFile) const {
        constexpr std::size_t FileDepth = 400'000;
        const std::optional<double> number = GetParam().number;
        const std::string nested = Nested(std::min<std::size_t>(80'000, FileDepth / keysInFile));
        if (!number) return IsGarbage() ? R"("%s{,]")" : nested.empty() ? "[1]" : nested;
        const bool isList = value.StringValue().find(',') != std::string::npos;
        return isList ? '"' + WithNumbers(value.StringValue(), *number) + '"' : fmt::format("{}", *number);
    }

    void ExpectPlayable(const Keys& spoilt) {
        VisitScreens();
        CutRunsShort(RunTime);
        EXPECT_NO_THROW(bot->Play(1));
        EXPECT_THAT(TakeFaults(), testing::IsEmpty());
        if (GetParam().number) return;  // A number may be extreme and still be what the player has.
        for (const std::string& key : spoilt) {
            if (key == GameConfig::LevelOrderRemoteKey) continue;  // Any text will do, as nothing follows it.
            const bool isRead = settings->KeysRead().contains(key) || !settings->Values().contains(key);
            EXPECT_TRUE(!isRead || Logged('"' + key + '"') > 0) << "Nothing says that " << key << " is ignored";
        }
    }
};

TEST_P(BadValuesTest, InTheSave) {
    const Save late = PlayToLateSave();
    Save everyKey = late;
    for (const std::string& key : settings->KeysRead()) everyKey.try_emplace(key);

    PutSave(late);
    Launch();
    AwaitLevel();
    const Save started = settings->Values();

    for (const Keys& group : Deal(everyKey)) {
        Announce(group);
        Save save = late;
        Save rest = started;
        for (const std::string& key : group) {
            save[key] = Spoilt(everyKey[key]);
            rest.erase(key);
            for (const Dependent& dependent : Dependents) {
                const auto follows = [&](const auto& entry) { return entry.first.starts_with(dependent.keyStart); };
                if (key == dependent.source) std::erase_if(rest, follows);
            }
        }
        PutSave(save);
        Launch();
        AwaitLevel();
        for (const auto& [key, value] : rest) EXPECT_TRUE(settings->Values().at(key) == value) << key << " is lost";
        ExpectPlayable(group);
    }
}

TEST_P(BadValuesTest, InTheRemoteConfiguration) {
    const Save late = PlayToLateSave();
    const platform::ConfigValues defaults =
        dynamic_cast<platform::FileRemoteConfig&>(GameConfig::RemoteConfigInstance()).Defaults();

    for (const Keys& group : Deal(defaults)) {
        Announce(group);
        std::string json = R"({"good_value": 7)";
        for (const std::string& key : group)
            json += fmt::format(R"(, "{}": {})", key, SpoiltJson(defaults.at(key), group.size()));
        std::ofstream{DataFolder() + "/remote_config.json"} << json << '}';
        PutSave(late);
        Launch();
        AwaitLevel();
        EXPECT_TRUE(GameConfig::RemoteConfigInstance().GetValue("good_value") == 7);
        ExpectPlayable(group);

        PutSave({});
        Launch();
        CutRunsShort();
        EXPECT_NO_THROW(bot->Play(2)) << "as a new player";
    }
}

INSTANTIATE_TEST_SUITE_P(Soak, BadValuesTest, testing::ValuesIn(Damages), testing::PrintToStringParamName());

}  // namespace
}  // namespace game
