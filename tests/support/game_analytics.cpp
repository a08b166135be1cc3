/*
 * Turns the analytics file, with one JSON object to a line, into short texts that a test can
 * compare, and then deletes it, so that the next call gives only newer events.
 */
#include "tests/support/game_analytics.h"

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

namespace game {
namespace {

using Json = nlohmann::ordered_json;

// Dumping a string would keep its quotes, so strings are taken as they are.
std::string Plain(const Json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace

std::vector<std::string> TakeAnalytics(const std::string& dataFolder) {
    const std::string path = dataFolder + "/analytics.jsonl";
    std::vector<std::string> events;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        const Json event = Json::parse(line);
        std::string summary;
        for (const auto& [key, value] : event.items()) {
            if (value.is_object()) {
                for (const auto& [name, parameter] : value.items()) summary += " " + name + "=" + Plain(parameter);
            } else if (key != "time") {
                summary += " " + Plain(value);
            }
        }
        // Each part was added with a space before it, and the first of these is cut off.
        events.push_back(summary.substr(1));
    }
    std::filesystem::remove(path);
    return events;
}

}  // namespace game
