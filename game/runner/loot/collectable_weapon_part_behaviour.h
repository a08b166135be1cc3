#pragma once

#include "game/prelude.h"
#include "game/runner/player/collectable.h"

namespace game {

class WeaponPartBehaviour;

/// Shows a gun part on the lane, and announces it to the run when the runner touches it.
class CollectableWeaponPartBehaviour : public Component, public ICollectable {
public:
    static void Describe(Type<CollectableWeaponPartBehaviour>& type);

    void UpdatePartPreview();
    void GetCollected() override;

private:
    void OnCreate() override { UpdatePartPreview(); }

    Template<WeaponPartBehaviour> partPrefab;  ///< May be empty.
    Ref<SceneObject> root;                     ///< Holds the preview.
    Vec3 previewScale{1};
    Vec3 previewAngle{0};

    bool _isCollected = false;
};

}  // namespace game
