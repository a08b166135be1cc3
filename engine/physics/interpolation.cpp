#include "engine/physics/interpolation.h"

#include "engine/physics/roster.h"
#include "engine/scene/world.h"

namespace engine {

namespace {
/// Something that gets further than this in one step was put there, and is not drawn on its way.
constexpr float LongestStep = 8;
}  // namespace

class Interpolator : public Entity {
public:
    Interpolator() {
        World::On(Phase::BeforeSteps).Subscribe(this, [this] {
            _steps = 0;
            for (InterpolatedMotion* motion : motions) motion->BeginSteps();
        });
        World::On(Phase::Simulation).Subscribe(this, [this] { ++_steps; });
        World::On(Phase::AfterSteps).Subscribe(this, [this] {
            if (_steps == 0) return;
            for (InterpolatedMotion* motion : motions) motion->EndSteps(_steps);
        });
        World::On(Phase::BeforeView).Subscribe(this, [this] {
            const float lag = 1 - Time::StepFraction();
            for (InterpolatedMotion* motion : motions) motion->Show(lag);
        });
        World::On(Phase::AfterView).Subscribe(this, [this] {
            for (InterpolatedMotion* motion : motions) motion->Restore();
        });
    }

    PhysicsRoster<InterpolatedMotion> motions;

private:
    int _steps = 0;
};

namespace {
PerWorld<Interpolator> interpolator;
}

InterpolatedMotion::InterpolatedMotion(SceneObject& object) : _interpolator(*interpolator), _object(object) {
    _interpolator.motions.Add(*this);
}

InterpolatedMotion::~InterpolatedMotion() {
    Restore();
    _interpolator.motions.Remove(*this);
}

void InterpolatedMotion::Place(const Placement& placement) {
    _object.SetLocalPosition(placement.position);
    _object.SetLocalRotation(placement.rotation);
}

void InterpolatedMotion::BeginSteps() {
    _beforeSteps = Current();
    _parent = _object.Parent();
    _measuring = true;
}

void InterpolatedMotion::EndSteps(int count) {
    const Placement now = Current();
    _moving = _measuring && now != _beforeSteps;
    if (!_moving) return;

    const float share = 1.f / float(count);
    _stepBack.position = (_beforeSteps.position - now.position) * share;
    _stepBack.rotation = glm::inverse(now.rotation) * _beforeSteps.rotation;
    if (count > 1) _stepBack.rotation = Slerp(Quat{}, _stepBack.rotation, share);
    _moving = Length(_stepBack.position) < LongestStep;
}

// The lag is an offset from wherever the object is now, so what moves it between steps still shows at once.
void InterpolatedMotion::Show(float lag) {
    _moving = _moving && _object.Parent() == _parent;
    if (!_moving) return;

    _true = Current();
    _shown = true;
    // A step's turn is small, so a straight blend is as good as a spherical one.
    const Quat turn = _stepBack.rotation.w < 0 ? -_stepBack.rotation : _stepBack.rotation;
    Place({_true.position + _stepBack.position * lag,
           _true.rotation * glm::normalize(glm::lerp(Quat{}, turn, Clamp01(lag)))});
}

void InterpolatedMotion::Restore() {
    if (std::exchange(_shown, false)) Place(_true);
}

void StepInterpolation::OnEnable() {
    _motion = std::make_unique<InterpolatedMotion>(Object());
}

}  // namespace engine
