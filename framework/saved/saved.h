#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/calendar.h"
#include "framework/saved/saved_json.h"

namespace framework {

/// An int or a named enumeration: what is saved as a whole number.
template <class T>
concept SavedNumber = std::is_same_v<T, int> || NamedEnum<T>;

/// The one reader and writer of saved values: `Saved::Read("ShowCount", 0)`, `Saved::Write("UnlockedPets", ids)`.
///
/// | type                              | saved as                                |
/// |-----------------------------------|-----------------------------------------|
/// | int, float, std::string           | itself                                  |
/// | bool, named enumeration           | an integer; a bool is true above 0      |
/// | DateTime                          | text, in whole seconds                  |
/// | vector of ints or of enumerations | the numbers joined by commas            |
/// | any other table, list or record   | JSON text, as `SavedJson` describes     |
///
/// Reading never fails. What does not parse, has the wrong type or names no known value is logged once; in a list or a
/// table it is left out and the rest kept, and otherwise it reads as the fallback, like a key that was never written.
/// So does a list of numbers, or a JSON value, far longer than play could make it. Either is parsed once after each
/// write, however often it is read.
class Saved {
public:
    /// Items of a list of numbers, or of a JSON value in all its lists and tables. The longest list that play makes,
    /// that of the pieces which wait for a free slot, gains one for each ad watched while the grid is full: this is
    /// years of that. No JSON value it makes has more than a few hundred: the skins unlocked for each gun, the
    /// tutorial levels completed, the states of a chapter's missions.
    static constexpr std::size_t LongestList = 10'000;
    /// Items of a list or a JSON value, counted by its commas, before it is parsed.
    static std::size_t ItemsOf(std::string_view text);

    template <class T>
    static T Read(std::string_view key, T fallback = {}) {
        Load(key, fallback);
        return fallback;
    }

    /// A count or a level, which callers may add to and multiply. One that is negative, or higher than play could ever
    /// make it, is logged and reads as the fallback.
    static int ReadCount(std::string_view key, int fallback = 0);

    static void Write(std::string_view key, int value);
    static void Write(std::string_view key, float value);
    static void Write(std::string_view key, bool value) { Write(key, int{value}); }
    static void Write(std::string_view key, const std::string& value);
    static void Write(std::string_view key, const char* value) { Write(key, std::string{value}); }
    static void Write(std::string_view key, DateTime value) { Write(key, value.ToString()); }
    template <SavedNumber T>
    static void Write(std::string_view key, const std::vector<T>& list) {
        std::string text;
        for (const T item : list) text += (text.empty() ? "" : ",") + std::to_string(int(item));
        Write(key, text);
    }
    template <class T>
    static void Write(std::string_view key, const T& value) {
        if constexpr (NamedEnum<T>) {
            Write(key, int(value));
        } else {
            Write(key, SavedJson::Write(value));
        }
    }

    static bool Has(std::string_view key);
    static void Delete(std::string_view key);
    /// Waits until everything written is on the disk. Without it, writes are saved at the end of their frame.
    static void Flush();

    /// The good items of a list such as "1,4,5"; nothing for one far longer than play could make it, which is logged.
    /// `source` says where the text is from, in messages.
    template <SavedNumber T>
    static std::optional<std::vector<T>> ParseList(std::string_view source, std::string_view text) {
        const std::optional<std::vector<int>> numbers = ParseNumbers(source, text);
        if (!numbers || !FitsPlay<T>(source, *numbers)) return std::nullopt;
        return KnownItems<T>(source, *numbers);
    }
    /// Logs that something stored under `source` is ignored, once however often it is read, and only the first few
    /// problems of each `source`.
    static void ReportIgnored(std::string_view source, std::string_view problem);

private:
    static void Load(std::string_view key, int& value);
    static void Load(std::string_view key, float& value);
    static void Load(std::string_view key, bool& value) { value = Read(key, int{value}) > 0; }
    static void Load(std::string_view key, std::string& value);
    static void Load(std::string_view key, DateTime& value);
    template <SavedNumber T>
    static void Load(std::string_view key, std::vector<T>& list) {
        const std::optional<std::vector<int>>& numbers = ParsedList(key);
        if (numbers && FitsPlay<T>(key, *numbers)) list = KnownItems<T>(key, *numbers);
    }
    template <class T>
    static void Load(std::string_view key, T& value) {
        if constexpr (NamedEnum<T>) {
            const int number = Read(key, int(value));
            if (number != int(value) && IsKnown<T>(key, number)) value = T(number);
        } else {
            if (const ContentNode* root = ParsedJson(key)) {
                for (const auto& problem : SavedJson::Read(*root, value)) ReportIgnored(key, problem);
            }
        }
    }

    template <SavedNumber T>
    static bool IsKnown(std::string_view source, int number) {
        if constexpr (NamedEnum<T>) {
            if (!IsDeclared(T(number))) {
                ReportIgnored(source, std::to_string(number) + " is not a known " + TypeName<T>());
                return false;
            }
        }
        return true;
    }
    template <SavedNumber T>
    static std::vector<T> KnownItems(std::string_view source, const std::vector<int>& numbers) {
        std::vector<T> list;
        for (const int number : numbers) {
            if (IsKnown<T>(source, number)) list.push_back(T(number));
        }
        return list;
    }
    /// Whether play could make a list that long. It gives none more than ten of each value of an enumeration, nor
    /// more than `LongestList` numbers.
    template <SavedNumber T>
    static bool FitsPlay(std::string_view source, const std::vector<int>& numbers) {
        constexpr std::size_t EachValue = 10;
        if constexpr (NamedEnum<T>) {
            if (numbers.size() > EachValue * EnumValues<T>().size()) return ReportTooLong(source, numbers.size());
        }
        return true;
    }
    /// Logs it, and gives false.
    static bool ReportTooLong(std::string_view source, std::size_t items);

    /// Tells an empty text from none.
    static std::optional<std::string> FindText(std::string_view key);
    /// Nothing for a list of more than `LongestList` items.
    static std::optional<std::vector<int>> ParseNumbers(std::string_view source, std::string_view text);
    /// The numbers saved under `key`, parsed on the first read after a write; nothing for none or too many.
    static const std::optional<std::vector<int>>& ParsedList(std::string_view key);
    /// The JSON saved under `key`, parsed on the first read after a write; none for a blank text, one that does not
    /// parse, or one far longer than play makes, which is logged.
    static const ContentNode* ParsedJson(std::string_view key);
    static void Forget(std::string_view key);
};

}  // namespace framework
