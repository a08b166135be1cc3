#pragma once

#include <cstdint>
#include <string>

namespace engine {

class Entity;

/// Names an entity by a slot and the slot's generation, so it can tell when the entity is gone.
struct Handle {
    std::uint32_t slot = 0;  ///< Slot 0 is never given out.
    std::uint32_t generation = 0;

    /// Null once the entity is gone.
    Entity* Find() const;
    bool operator==(const Handle&) const = default;
};

/// Anything with a lifetime that others rely on: a `Ref` can point at it, and it can own callbacks.
class Entity {
public:
    Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    Handle GetHandle() const { return _handle; }
    /// Says which entity this is, in messages.
    virtual std::string Path() const { return {}; }

protected:
    /// Makes every reference test false ahead of the destructor.
    void Expire();

private:
    Handle _handle;
};

namespace detail {

struct Slot {
    Entity* entity;
    std::uint32_t generation;
    std::uint32_t nextFree;
};

/// One table for the process, like the heap, so that a reference may safely outlive its world. Main thread only.
extern Slot* slots;

}  // namespace detail

inline Entity* Handle::Find() const {
    const detail::Slot& entry = detail::slots[slot];
    return entry.generation == generation ? entry.entity : nullptr;
}

}  // namespace engine
