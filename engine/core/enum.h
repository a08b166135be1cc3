#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares an enumeration whose names are known at run time, for content, saves and messages:
/// `ENGINE_ENUM(LootTypes, Money = 1, LevelUpgrade);`. Values are plain integers.
#define ENGINE_ENUM(Name, ...)                                     \
    enum class Name;                                               \
    [[maybe_unused]] constexpr const char* EnumDeclaration(Name) { \
        return #__VA_ARGS__;                                       \
    }                                                              \
    enum class Name { __VA_ARGS__ }

/// The same inside a class.
#define ENGINE_MEMBER_ENUM(Name, ...)                                     \
    enum class Name;                                                      \
    [[maybe_unused]] friend constexpr const char* EnumDeclaration(Name) { \
        return #__VA_ARGS__;                                              \
    }                                                                     \
    enum class Name { __VA_ARGS__ }

namespace engine {

template <class E>
concept NamedEnum = requires(E value) {
    EnumDeclaration(value);
};

/// The names and values of one enumeration, in the order they are declared.
struct EnumTable {
    struct Entry {
        std::string name;
        int value;
    };

    explicit EnumTable(std::string_view declaration);
    const Entry* Find(int value) const;
    const Entry* Find(std::string_view name) const;
    std::string NameOf(int value) const;

    template <NamedEnum E>
    static const EnumTable& Of() {
        static const EnumTable table{EnumDeclaration(E{})};
        return table;
    }

    std::vector<Entry> entries;
};

/// The number in digits, for a value that is not declared.
template <NamedEnum E>
std::string EnumName(E value) {
    return EnumTable::Of<E>().NameOf(int(value));
}

template <NamedEnum E>
bool IsDeclared(E value) {
    return EnumTable::Of<E>().Find(int(value)) != nullptr;
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto* entry = EnumTable::Of<E>().Find(name);
    return entry ? std::optional{E(entry->value)} : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& entry : EnumTable::Of<E>().entries) values.push_back(E(entry.value));
    return values;
}

}  // namespace engine
