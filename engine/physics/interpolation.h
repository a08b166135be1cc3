#pragma once

#include <memory>

#include "engine/scene/scene_object.h"

namespace engine {

class Interpolator;

/// While one exists, whatever moves its object during physics steps is spread over the frames between them. From
/// the camera rig to the end of drawing the object stands at its in-between place; game code never sees it there.
class InterpolatedMotion {
public:
    explicit InterpolatedMotion(SceneObject& object);
    InterpolatedMotion(const InterpolatedMotion&) = delete;
    ~InterpolatedMotion();

private:
    friend class Interpolator;
    template <class T>
    friend class PhysicsRoster;

    struct Placement {
        Vec3 position;
        Quat rotation;

        bool operator==(const Placement&) const = default;
    };

    Placement Current() const { return {_object.LocalPosition(), _object.LocalRotation()}; }
    void Place(const Placement& placement);
    void BeginSteps();
    void EndSteps(int count);
    void Show(float lag);
    void Restore();

    Interpolator& _interpolator;
    SceneObject& _object;
    std::size_t _rosterIndex = 0;
    Ref<SceneObject> _parent;  ///< The space that the placements are in.
    Placement _beforeSteps;
    Placement _stepBack;  ///< What undoes the last step.
    Placement _true;
    bool _measuring = false;
    bool _moving = false;
    bool _shown = false;
};

/// For an object that is moved in `OnPhysicsStep` and has no `Rigidbody` to smooth it.
class StepInterpolation : public Component {
    void OnEnable() override;
    void OnDisable() override { _motion.reset(); }

    std::unique_ptr<InterpolatedMotion> _motion;
};

}  // namespace engine
