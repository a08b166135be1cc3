#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "framework/prelude.h"

namespace framework {

/// Shuffles and random picks, all drawn from one generator. A `count` beyond the list means the whole list.
namespace ListExtensions {

/// Starts from the world's seed. A `randomSeed` other than 0 restarts it, for all later draws too.
RandomGenerator& Generator(int randomSeed = 0);

template <class T>
std::vector<T> ShuffleList(std::vector<T> list, int randomSeed = 0) {
    RandomGenerator& generator = Generator(randomSeed);
    for (int n = int(list.size()); n > 1; --n)
        std::iter_swap(list.begin() + generator.Range(0, n), list.begin() + n - 1);
    return list;
}

/// From distinct positions.
template <class T>
std::vector<T> GetRandomElements(const std::vector<T>& list, int count) {
    std::vector<T> picked = ShuffleList(list);
    picked.erase(picked.begin() + std::clamp(count, 0, int(picked.size())), picked.end());
    return picked;
}

/// With distinct values.
template <class T>
std::vector<T> GetRandomUniqueElements(const std::vector<T>& list, int count) {
    std::vector<T> picked;
    for (const T& item : ShuffleList(list)) {
        const bool isNew = std::find(picked.begin(), picked.end(), item) == picked.end();
        if (isNew && int(picked.size()) < count) picked.push_back(item);
    }
    return picked;
}

/// What remains, in shuffled order.
template <class T>
std::vector<T> RemoveRandomElements(const std::vector<T>& list, int count) {
    std::vector<T> rest = ShuffleList(list);
    rest.erase(rest.begin(), rest.begin() + std::clamp(count, 0, int(rest.size())));
    return rest;
}

/// "{[1], [2], EndList}"
template <class T>
std::string LogList(const std::vector<T>& listToPrint) {
    std::string text = "{";
    for (const T& item : listToPrint) text += fmt::format("[{}], ", item);
    return text + "EndList}";
}

}  // namespace ListExtensions

namespace ListExtensionHandler = ListExtensions;

}  // namespace framework
