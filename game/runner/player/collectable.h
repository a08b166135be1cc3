#pragma once

namespace game {

/// What the runner collects by touching a collider on its object or below it.
class ICollectable {
public:
    virtual ~ICollectable() = default;

    /// Comes with every new contact, so guard against a second collection.
    virtual void GetCollected() = 0;
};

}  // namespace game
