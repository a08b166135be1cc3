/*
 * Finds what a shot or blast can hurt. A touch is resolved by walking up from the touched object,
 * while an area search collects candidates that can then be narrowed down to the nearest one.
 */
#include "game/combat/projectiles/hit_receiver.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace game {

Ref<Rigidbody> IHitReceiver::GetRigidbody() const {
    return ReceiverObject().Get<Rigidbody>();
}

SceneObject& IHitReceiver::ReceiverObject() const {
    // Throws `std::bad_cast` if the implementing class is not also a `Component`.
    return dynamic_cast<const Component&>(*this).Object();
}

Ref<IHitReceiver> FindReceiver(const SceneObject& touched) {
    return touched.GetInParents<IHitReceiver>();
}

std::vector<Ref<IHitReceiver>> ReceiversAround(Vec3 center, float radius) {
    std::vector<Ref<IHitReceiver>> receivers;
    for (const RaycastHit& hit : Physics::SphereCastAll({center, axis::Up}, radius, radius)) {
        const Ref<IHitReceiver> receiver = hit.collider->Object().Get<IHitReceiver>();
        if (receiver && !receiver->IsPlayer()) receivers.push_back(receiver);
    }
    return receivers;
}

Ref<IHitReceiver> NearestHittable(const std::vector<Ref<IHitReceiver>>& receivers, Vec3 point) {
    Ref<IHitReceiver> nearest;
    float least = HUGE_VALF;
    for (const Ref<IHitReceiver>& receiver : receivers) {
        const float distance = Distance(receiver->ReceiverObject().Position(), point);
        // The distance test comes first, so `CanReceiveHit` is asked only of receivers nearer than
        // the best so far.
        if (distance < least && receiver->CanReceiveHit()) {
            nearest = receiver;
            least = distance;
        }
    }
    return nearest;
}

}  // namespace game
