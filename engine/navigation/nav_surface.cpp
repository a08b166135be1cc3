/*
 * Enters its box in the current NavMesh while enabled, and takes it out again when disabled.
 */
#include "engine/navigation/nav_surface.h"

#include "engine/assets/describe.h"
#include "engine/navigation/nav_mesh.h"

namespace engine {

void NavSurface::Describe(Type<NavSurface>& type) {
    type.Field("size", &NavSurface::_size)
        .Field("center", &NavSurface::_center)
        .Field("walkable", &NavSurface::_walkable);
}

Mat4 NavSurface::Box() const {
    // Half the size, because the cube is 2 wide: size 3 scales by 1.5.
    return Object().Matrix() * Compose(_center, Quat{}, _size / 2.f);
}

void NavSurface::OnEnable() {
    NavMesh::Current().Add(*this);
}

void NavSurface::OnDisable() {
    NavMesh::Current().Remove(*this);
}

}  // namespace engine
