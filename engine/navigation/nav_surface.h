#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

/// A box that shapes the navigation mesh: agents walk on its top or, if it is not walkable, around it.
class NavSurface : public Component {
public:
    static void Describe(Type<NavSurface>& type);

    /// From the cube between -1 and 1 to the box in the world.
    Mat4 Box() const;
    bool IsWalkable() const { return _walkable; }

private:
    void OnEnable() override;
    void OnDisable() override;

    Vec3 _size{1};
    Vec3 _center{0};
    bool _walkable = true;
};

}  // namespace engine
