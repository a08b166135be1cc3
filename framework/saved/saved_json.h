#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/content_node.h"
#include "framework/prelude.h"

namespace framework {

/// Turns values into compact JSON and back, keeping all that can be read.
///
/// A value is a bool, int, float, string or named enumeration (by name); a `std::vector` (a list); a `std::map` or, to
/// keep the order, a vector of pairs (an object, keyed by strings or enumerations); or a record that lists its members:
///
///     void SavedFields(auto&& field) { field("progression", progression); field("isClaimed", isClaimed); }
class SavedJson {
public:
    template <class T>
    static std::string Write(const T& value) {
        return ToNode(value).ToJson();
    }

    /// Fills `value` from `text`. A bad item of a list or table is left out, a bad or missing member of a record keeps
    /// its value, and so does the whole for a blank text or `null`. Returns what was wrong.
    template <class T>
    static std::vector<std::string> Read(std::string_view text, T& value) {
        auto [root, problems] = Parse(text);
        for (std::string& problem : Read(root, value)) problems.push_back(std::move(problem));
        return problems;
    }
    /// The tree of `text`, null for a blank text or one that does not parse, and what was wrong.
    static std::pair<ContentNode, std::vector<std::string>> Parse(std::string_view text);
    /// Fills `value` from a tree that `Parse` gave, as the other `Read` does.
    template <class T>
    static std::vector<std::string> Read(const ContentNode& root, T& value) {
        SavedJson reader;
        if (!root.IsNull()) reader.From(root, value);
        return std::move(reader._problems);
    }

private:
    using Kind = ContentNode::Kind;

    template <class T>
    static constexpr bool IsTable = requires {
        typename T::value_type::first_type;
    };
    template <class T>
    static constexpr bool IsList = !IsTable<T> && requires {
        typename T::value_type;
    };

    static ContentNode Node(Kind kind, double number = 0);
    static ContentNode ToNode(bool value) { return Node(Kind::Bool, value); }
    static ContentNode ToNode(int value) { return Node(Kind::Number, value); }
    static ContentNode ToNode(float value);
    static ContentNode ToNode(const std::string& value);

    template <class T>
    static ContentNode ToNode(const T& value) {
        ContentNode node = Node(IsList<T> ? Kind::List : Kind::Object);
        [[maybe_unused]] const auto addMember = [&node](std::string name, const auto& member) {
            node.items.emplace_back(ToNode(member)).key = std::move(name);
        };
        if constexpr (NamedEnum<T>) {
            node = ToNode(EnumName(value));
        } else if constexpr (IsTable<T>) {
            for (const auto& [key, entry] : value) addMember(ToNode(key).text, entry);
        } else if constexpr (IsList<T>) {
            for (const typename T::value_type& item : value) node.items.push_back(ToNode(item));
        } else {
            T{value}.SavedFields(addMember);
        }
        return node;
    }

    /// Notes a problem unless `holds`.
    bool Expect(bool holds, const ContentNode& node, std::string_view what);

    bool From(const ContentNode& node, bool& value);
    bool From(const ContentNode& node, int& value);
    bool From(const ContentNode& node, float& value);
    bool From(const ContentNode& node, std::string& value);

    template <class T>
    bool From(const ContentNode& node, T& value) {
        if constexpr (NamedEnum<T>) {
            const std::optional<T> named = ParseEnum<T>(node.text);
            value = named.value_or(value);
            return Expect(named.has_value(), node, "a known name");
        } else if constexpr (IsList<T>) {
            if (!Expect(node.IsList(), node, "a list")) return false;
            value.clear();
            for (const ContentNode& item : node.items) {
                if (typename T::value_type read{}; From(item, read)) value.push_back(std::move(read));
            }
            return true;
        } else {
            if (!Expect(node.IsObject(), node, "an object")) return false;
            FromObject(node, value);
            return true;
        }
    }

    template <class T>
    void FromObject(const ContentNode& node, T& value) {
        if constexpr (IsTable<T>) {
            value.clear();
            for (const ContentNode& member : node.items) {
                std::remove_const_t<typename T::value_type::first_type> key{};
                typename T::value_type::second_type entry{};
                if (From(ToNode(member.key), key) && From(member, entry)) value.insert(value.end(), {key, entry});
            }
        } else {
            value.SavedFields([&](std::string_view name, auto& field) {
                if (const ContentNode* member = node.Find(name)) From(*member, field);
            });
        }
    }

    std::vector<std::string> _problems;
};

}  // namespace framework
