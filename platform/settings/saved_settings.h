#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

/// What keeps the changes from reaching the disk.
enum class SaveTrouble { None, DiskFull, ReadOnly, FolderGone, Other };

/// The player's key-value store. Reads come from memory and are cheap; what one frame changed is saved together at
/// the end of that frame, or not at all.
class SavedSettings {
public:
    /// `std::monostate` stands for stored data that is none of the three types.
    using Value = std::variant<std::monostate, int, float, std::string>;

    virtual ~SavedSettings() = default;

    /// A missing key reads as `fallback`. So does one that holds another type, which is logged once.
    int GetInt(std::string_view key, int fallback = 0) const;
    /// Also reads a stored integer.
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value) { Store(key, value); }
    void SetFloat(std::string_view key, float value) { Store(key, value); }
    void SetString(std::string_view key, std::string_view value) { Store(key, std::string(value)); }

    bool HasKey(std::string_view key) const { return Find(key) != nullptr; }
    virtual void DeleteKey(std::string_view key) = 0;

    /// Saves now and waits for the disk, so that even a power cut loses nothing.
    virtual void Flush() = 0;

    /// Why changes are waiting in memory instead of being saved. `None` while saving works, and once it works again,
    /// by when the changes that waited have been saved.
    virtual SaveTrouble Trouble() const = 0;

private:
    virtual const Value* Find(std::string_view key) const = 0;
    virtual void Store(std::string_view key, Value value) = 0;

    template <class T>
    const T* FindAs(std::string_view key, std::string_view typeName) const;

    mutable std::set<std::string, std::less<>> _reportedKeys;
};

}  // namespace platform
