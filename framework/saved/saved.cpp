#include "framework/saved/saved.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "engine/core/text.h"
#include "platform/settings/saved_settings.h"

namespace framework {
namespace {

constexpr int HighestCount = 1'000'000;
/// A value of a hundred thousand bad items would otherwise fill the log with them.
constexpr int MostProblemsListed = 5;
/// Enough to recognise a value by, which may be a megabyte long.
constexpr std::size_t LongestProblem = 160;

PerWorld<std::set<std::string>> reported;
/// Lists of numbers as they were last parsed, by key, until the key is written again.
PerWorld<std::map<std::string, std::optional<std::vector<int>>, std::less<>>> parsedLists;
/// JSON values as they were last parsed, by key, until the key is written again: null for none.
PerWorld<std::map<std::string, ContentNode, std::less<>>> parsedJson;
PerWorld<std::map<std::string, int, std::less<>>> problemsBySource;

platform::SavedSettings& Settings() {
    return Service<platform::SavedSettings>();
}

}  // namespace

int Saved::ReadCount(std::string_view key, int fallback) {
    const int count = Read(key, fallback);
    if (count >= 0 && count <= HighestCount) return count;
    ReportIgnored(key, fmt::format("{} is not a count from 0 to {}", count, HighestCount));
    return fallback;
}

void Saved::Write(std::string_view key, int value) {
    Forget(key);
    Settings().SetInt(key, value);
}

void Saved::Write(std::string_view key, float value) {
    Forget(key);
    Settings().SetFloat(key, value);
}

void Saved::Write(std::string_view key, const std::string& value) {
    Forget(key);
    Settings().SetString(key, value);
}

bool Saved::Has(std::string_view key) {
    return Settings().HasKey(key);
}

void Saved::Delete(std::string_view key) {
    Forget(key);
    Settings().DeleteKey(key);
}

void Saved::Flush() {
    Settings().Flush();
}

void Saved::ReportIgnored(std::string_view source, std::string_view problem) {
    const auto [message, isNew] =
        reported->insert(fmt::format("Ignored in \"{}\": {}", source, Shortened(problem, LongestProblem)));
    if (!isNew) return;
    const int problems = ++(*problemsBySource)[std::string{source}];
    if (problems <= MostProblemsListed) return Log::Write(LogLevel::Warning, *message);
    if (problems == MostProblemsListed + 1) {
        Log::Write(LogLevel::Warning,
                   fmt::format("Ignored in \"{}\": further problems, which are not listed.", source));
    }
}

void Saved::Load(std::string_view key, int& value) {
    value = Settings().GetInt(key, value);
}

void Saved::Load(std::string_view key, float& value) {
    const float stored = Settings().GetFloat(key, value);
    if (!std::isfinite(stored)) return ReportIgnored(key, fmt::format("{} is not a finite number", stored));
    value = stored;
}

void Saved::Load(std::string_view key, std::string& value) {
    value = Settings().GetString(key, value);
}

void Saved::Load(std::string_view key, DateTime& value) {
    const std::string text = Settings().GetString(key);
    if (text.empty()) return;
    const std::optional<DateTime> date = DateTime::Parse(text);
    if (!date) return ReportIgnored(key, fmt::format("\"{}\" is not a date", text));
    value = *date;
}

std::optional<std::string> Saved::FindText(std::string_view key) {
    // A stored text reads the same with any fallback; a missing key, or one of another type, does not.
    std::string text = Settings().GetString(key);
    if (text.empty() && !Settings().GetString(key, "none").empty()) return std::nullopt;
    return text;
}

const std::optional<std::vector<int>>& Saved::ParsedList(std::string_view key) {
    auto parsed = parsedLists->find(key);
    if (parsed == parsedLists->end()) {
        const std::optional<std::string> text = FindText(key);
        parsed = parsedLists->emplace(key, text ? ParseNumbers(key, *text) : std::nullopt).first;
    }
    return parsed->second;
}

const ContentNode* Saved::ParsedJson(std::string_view key) {
    auto parsed = parsedJson->find(key);
    if (parsed == parsedJson->end()) {
        const std::string text = Settings().GetString(key);
        ContentNode root;
        if (const std::size_t items = ItemsOf(text); items > LongestList) {
            ReportTooLong(key, items);
        } else {
            auto [tree, problems] = SavedJson::Parse(text);
            for (const std::string& problem : problems) ReportIgnored(key, problem);
            root = std::move(tree);
        }
        parsed = parsedJson->emplace(key, std::move(root)).first;
    }
    return parsed->second.IsNull() ? nullptr : &parsed->second;
}

std::size_t Saved::ItemsOf(std::string_view text) {
    return std::size_t(std::count(text.begin(), text.end(), ',')) + 1;
}

void Saved::Forget(std::string_view key) {
    if (const auto parsed = parsedLists->find(key); parsed != parsedLists->end()) parsedLists->erase(parsed);
    if (const auto parsed = parsedJson->find(key); parsed != parsedJson->end()) parsedJson->erase(parsed);
}

bool Saved::ReportTooLong(std::string_view source, std::size_t items) {
    ReportIgnored(source, fmt::format("a list of {} items, far more than play makes, reads as its default", items));
    return false;
}

std::optional<std::vector<int>> Saved::ParseNumbers(std::string_view source, std::string_view text) {
    if (const std::size_t items = ItemsOf(text); items > LongestList) {
        ReportTooLong(source, items);
        return std::nullopt;
    }
    std::vector<int> numbers;
    for (const std::string_view piece : Split(text, ',')) {
        if (const std::optional<int> number = ParseInt(piece)) {
            numbers.push_back(*number);
        } else if (!Trim(piece).empty()) {
            ReportIgnored(source, fmt::format("\"{}\" is not an integer", piece));
        }
    }
    return numbers;
}

}  // namespace framework
