#pragma once

#include <string>
#include <vector>

namespace game {

/// A list that is saved as the JSON object {"content": [...]}.
template <class T>
struct SavedList {
    std::vector<T> content;

    void SavedFields(auto&& field) { field("content", content); }
};

using StringList = SavedList<std::string>;
using IntList = SavedList<int>;
using FloatList = SavedList<float>;
using BooleanList = SavedList<bool>;

}  // namespace game
