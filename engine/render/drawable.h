#pragma once

#include "engine/core/math.h"
#include "engine/render/painter.h"
#include "engine/scene/component.h"

namespace engine {

/// Where the camera that is being drawn stands, for things that turn to face it.
struct Viewpoint {
    Vec3 position{0};
    Vec3 right{1, 0, 0};
    Vec3 up{0, 1, 0};
    Vec3 forward{0, 0, 1};
};

/// Base of everything that cameras see. It is drawn while enabled, by each camera whose mask holds its layer.
/// A subclass that overrides `OnEnable` calls this one.
class Drawable : public Component {
public:
    /// The box around it in world space. It is not drawn while that is out of view, and sorts by its centre.
    virtual Bounds WorldBounds() const = 0;

    /// Paints in world space, after everything opaque and from back to front. Only reads the scene. What it paints
    /// fades into the fog, so wholly beyond the fog's end it is not drawn at all.
    virtual void Draw(Painter&, const Viewpoint&) const {}

    int sortingOrder = 0;  ///< Among see-through things a higher order is drawn later, whatever its distance.

protected:
    void OnEnable() override;

private:
    template <class T>
    friend class Roster;

    bool _listed = false;
};

}  // namespace engine
