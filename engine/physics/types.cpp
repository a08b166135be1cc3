/*
 * Adds the physics components to the type registry in one call; a new component type of this
 * module joins the same list.
 */
#include "engine/physics/types.h"

#include "engine/assets/type.h"
#include "engine/physics/collider.h"
#include "engine/physics/interpolation.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"

namespace engine {

void RegisterPhysicsTypes(TypeRegistry& types) {
    types.Add<Rigidbody, BoxCollider, SphereCollider, CapsuleCollider, ConvexCollider, FixedJoint, HingeJoint,
              RagdollJoint, StepInterpolation>();
}

}  // namespace engine
