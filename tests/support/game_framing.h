#pragma once

#include "engine/render/camera.h"
#include "engine/ui/rect.h"
#include "game/prelude.h"

namespace game {

/// Where things fall in a camera's picture, for tests that check what a player can make out.
namespace framing {

/// The box around every visible mesh below `object` as the camera sees it: x and y in pixels of its picture, z the
/// distance in front of it. Each mesh is carried over by the corners of its own box, so a turned one is not blown up
/// to its box in the world.
Bounds PictureBox(const SceneObject& object, const Camera& camera);
/// The same without depth.
Rect PictureRect(const SceneObject& object, const Camera& camera);
/// The same for the picture's own edges.
Rect WholePicture(const Camera& camera);
bool Overlap(const Rect& a, const Rect& b);
/// Whether `inner` lies inside `outer`.
bool Within(const Rect& inner, const Rect& outer);

/// Degrees by which the barrel of `gun`, along its z, turns away from lying across the picture: 0 side on, 90 end on.
float TurnFromSideOn(const SceneObject& gun, const Camera& camera);
/// Whether the barrel points to the right of the picture rather than to the left.
bool PointsRight(const SceneObject& gun, const Camera& camera);

/// Degrees by which `face`, a direction in the space of `object`, turns away from the camera about the vertical:
/// 0 when it looks at the camera, 180 when the camera sees its back.
float TurnFromFacing(const SceneObject& object, Vec3 face, const Camera& camera);

/// How far `point` is from the box around every visible mesh and text below `object`, in world units.
float DistanceTo(const SceneObject& object, Vec3 point);

}  // namespace framing
}  // namespace game
