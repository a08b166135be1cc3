#pragma once

#include <map>
#include <vector>

#include "engine/tween/tween.h"
#include "game/combat/projectiles/hit_receiver.h"
#include "game/combat/projectiles/projectile_type.h"
#include "game/runner/player/collectable.h"

namespace engine {
class AudioSource;
class MeshRenderer;
class Sound;
class Text;
struct Material;
}  // namespace engine

namespace game {

/// How a stored shot sits in its slot.
struct ProjectileInMagazineData {
    static void Describe(Type<ProjectileInMagazineData>& type);

    Vec3 localPosition{0};
    Vec3 localScale{1};
    Vec3 localRotationEuler{0};
};

/// A drum in the lane that keeps every shot that hits it. Once it is full, or the runner touches it, it hops onto the
/// side belt and rides to the collector.
class CollectableMagazineBehaviour : public Component, public IHitReceiver, public ICollectable {
public:
    /// Once for each magazine that fills up.
    static inline StaticEvent<> MagazineBecomeFull;

    static void Describe(Type<CollectableMagazineBehaviour>& type);

    /// A kind of shot that `projectileDatas` does not list is ignored.
    void ReceiveHit(float value, Ref<ProjectileBehaviour> sender) override;
    bool CanReceiveHit() const override { return !_onSideBelt; }
    bool StoresShots() const override { return true; }
    void GetCollected() override;

    /// How many shots it has taken; dropping them does not lower it.
    int FillCount() const { return _fillCount; }
    int Capacity() const;
    /// True from its hop to the belt on.
    bool IsCollected() const { return _onSideBelt; }
    /// The next free slot; empty when it is full.
    Ref<SceneObject> GetSlot() const;

    void CheckForDoubleSide();
    /// Lets the first `count` stored shots fall out as loose bodies.
    void DropProjectiles(int count);
    /// Whether the belt carries it along.
    void ToggleMovement(bool toggle) { _canMove = toggle; }

private:
    void OnStart() override;
    void OnPhysicsStep() override;

    /// False when it has no place for that kind of shot.
    bool Catch(ProjectileBehaviour& sender);
    void AddProjectileToSlot(const ProjectileBehaviour& projectile, const ProjectileInMagazineData& seat);
    void TurnDrum();
    void OnDrumTurned();
    void ShowBackside();
    void MoveToSideBelt();

    std::vector<Ref<SceneObject>> slots;
    std::vector<Ref<SceneObject>> backsideSlots;
    std::map<ProjectileType, ProjectileInMagazineData> projectileDatas;
    Ref<SceneObject> container;        ///< Turns round to show the back.
    Ref<SceneObject> insideContainer;  ///< Turns a step for each shot.
    Ref<MeshRenderer> renderer;
    Asset<Material> doubleSidedMat;
    float sideBeltWorldPosX = 0;
    float beltMovementSpeed = 0;  ///< Units a second.
    Ref<SceneObject> fillCountIndicator;
    Ref<Text> fillCountText;
    Ref<AudioSource> fillAudioSource;
    Asset<Sound> fillSound, collectSound;

    bool isDoubleSided = false;
    bool _canMove = false;
    bool _onSideBelt = false;
    int _fillCount = 0;
    std::vector<Ref<ProjectileBehaviour>> _collectedProjectiles;
    Tween _drumTurn;
};

}  // namespace game
