#pragma once

#include "game/prelude.h"

namespace engine {
class Rigidbody;
class TrailRenderer;
}  // namespace engine

namespace game {

/// One piece of a year target. Knocked off, it tumbles to rest, flies into the year bar and pays its years there.
class BreakableExpTargetPartBehaviour : public Component {
public:
    void Init(int exp, const Template<TrailRenderer>& partTrailPrefab);
    /// False from its launch until it has come to rest.
    bool IsKinematic() const;
    /// `targetScreenPos` is in pixels.
    void Launch(Vec3 launchForce, Vec3 targetScreenPos);
    /// Removes it, without paying.
    void Recycle();

private:
    Routine SettleAndPay();
    Routine FlyToCollectionPoint();

    Ref<TrailRenderer> _trail;
    Ref<Rigidbody> _body;
    int _exp = 0;
    Vec3 _collectionScreenPos{0};
    RoutineHandle _journey;
};

}  // namespace game
