#pragma once

#include "engine/render/camera.h"
#include "game/prelude.h"

namespace game {

/// Stays over the middle of the lane, abreast of its target.
class CameraFollowTarget : public Component {
public:
    static void Describe(Type<CameraFollowTarget>& type) { type.Field("target", &CameraFollowTarget::target); }

private:
    void OnFrame() override {
        if (target) Object().SetPosition({0, 1, target->Position().z});
    }

    Ref<SceneObject> target;
};

/// Gives the camera on its object the main camera's field of view.
class EndRewardCameraFollowBehaviour : public Component {
private:
    void OnStart() override {
        mainCamera = Camera::Main();
        endRewardCamera = Object().Get<Camera>();
    }
    void OnFrame() override { endRewardCamera->fieldOfView = mainCamera->fieldOfView; }

    Ref<Camera> mainCamera;
    Ref<Camera> endRewardCamera;
};

}  // namespace game
