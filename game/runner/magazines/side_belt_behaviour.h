#pragma once

#include "engine/render/mesh_renderer.h"
#include "game/prelude.h"

namespace game {

/// Scrolls the texture of the belt beside the lane. The magazines on it move by themselves.
class SideBeltBehaviour : public Component {
public:
    static void Describe(Type<SideBeltBehaviour>& type) {
        type.Field("rend", &SideBeltBehaviour::rend, ".").Field("speed", &SideBeltBehaviour::speed);
    }

private:
    void OnPhysicsStep() override { rend->OwnMaterial().offset.y -= speed * Time::Step; }

    Ref<MeshRenderer> rend;
    float speed = 0;  ///< Repeats of the texture a second.
};

}  // namespace game
