/*
 * Stores each world's values in a table indexed by keys that all worlds share, beside a list of
 * the order they were made in.
 */
#include "engine/core/per_world.h"

#include <stdexcept>

#include "engine/core/text.h"

namespace engine {

WorldState::~WorldState() {
    Clear();
}

void* WorldState::Make(std::size_t& key, void* (*create)(), void (*destroy)(void*)) {
    static std::size_t lastKey = 0;
    if (!current) throw std::logic_error("there is no world");
    if (key == 0) key = ++lastKey;
    // Runs before the table is touched, because create() may itself make other values and resize
    // it. Those are recorded first and so outlive this one.
    void* value = create();
    if (current->_values.size() <= key) current->_values.resize(key + 1);
    current->_values[key] = value;
    current->_made.push_back({key, destroy});
    return value;
}

void WorldState::Clear() {
    while (!_made.empty()) {
        const Made last = _made.back();
        _made.pop_back();
        void* value = _values[last.key];
        // Emptied before the call, so a destructor that looks for the value finds null.
        _values[last.key] = nullptr;
        last.destroy(value);
    }
}

void detail::ThrowMissingService(const std::type_info& type) {
    throw std::logic_error("no " + TypeName(type) + " service was provided");
}

}  // namespace engine
