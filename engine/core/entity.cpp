/*
 * Hands every entity a slot in one table and invalidates its handles when it expires. Free slots
 * form a list through `nextFree`, with 0 as its end, and the slot freed last is reused first.
 */
#include "engine/core/entity.h"

#include <stdexcept>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

namespace {

detail::Slot emptySlot{nullptr, 0, 0};

struct SlotTable {
    std::vector<detail::Slot> entries{emptySlot};
    std::uint32_t firstFree = 0;
};

SlotTable& Table() {
    static SlotTable table;
    return table;
}

}  // namespace

// Lookups work before the first entity exists: a default handle finds slot 0, which holds null.
detail::Slot* detail::slots = &emptySlot;

Entity::Entity() {
    SlotTable& table = Table();
    if (table.firstFree == 0) {
        table.firstFree = std::uint32_t(table.entries.size());
        table.entries.push_back({nullptr, 1, 0});
        // Growing the vector may move its storage, so the pointer that `Handle::Find` reads must
        // be renewed.
        detail::slots = table.entries.data();
    }
    detail::Slot& slot = detail::slots[table.firstFree];
    _handle = {table.firstFree, slot.generation};
    slot.entity = this;
    table.firstFree = slot.nextFree;
}

Entity::~Entity() {
    Expire();
}

void Entity::Expire() {
    // The destructor comes here again after an early `Expire`; freeing the slot twice would
    // corrupt the free list.
    if (!_handle.Find()) return;
    SlotTable& table = Table();
    // The raised generation makes old handles miss, even once the slot is reused.
    detail::slots[_handle.slot] = {nullptr, _handle.generation + 1, table.firstFree};
    table.firstFree = _handle.slot;
}

void RefBase::Repoint(Entity& copy) {
    // The target may lie at an offset from its entity, so the same offset is applied within the
    // copy.
    const std::ptrdiff_t offset = static_cast<char*>(_target) - reinterpret_cast<char*>(_handle.Find());
    _target = reinterpret_cast<char*>(&copy) + offset;
    _handle = copy.GetHandle();
}

void RefBase::ThrowDead() const {
    throw std::logic_error(_handle == Handle{} ? "an empty reference was followed"
                                               : "a reference to something destroyed was followed");
}

}  // namespace engine
