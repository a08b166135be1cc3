/*
 * Turns stored variants into typed values for the getters. They look a key up through the derived
 * class's Find and give the fallback when it is missing or holds another type.
 */
#include "platform/settings/saved_settings.h"

#include "engine/core/log.h"

namespace platform {

template <class T>
const T* SavedSettings::FindAs(std::string_view key, std::string_view typeName) const {
    const Value* value = Find(key);
    if (!value) return nullptr;
    const T* typed = std::get_if<T>(value);
    // emplace reports true only for a key not yet in the set, so a mismatch read every frame is
    // logged once.
    if (!typed && _reportedKeys.emplace(key).second) {
        engine::Log::Warning("The saved value \"{}\" is not {}; its default is used.", key, typeName);
    }
    return typed;
}

int SavedSettings::GetInt(std::string_view key, int fallback) const {
    const int* value = FindAs<int>(key, "an integer");
    return value ? *value : fallback;
}

float SavedSettings::GetFloat(std::string_view key, float fallback) const {
    // Comes before FindAs so that an integer is no mismatch: a stored 3 reads as 3.0f. std::get_if
    // turns a null pointer into null, so a missing key falls through.
    if (const int* whole = std::get_if<int>(Find(key))) return static_cast<float>(*whole);
    const float* value = FindAs<float>(key, "a number");
    return value ? *value : fallback;
}

std::string SavedSettings::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = FindAs<std::string>(key, "a text");
    return value ? *value : std::string(fallback);
}

}  // namespace platform
