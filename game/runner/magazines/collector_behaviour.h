#pragma once

#include <vector>

#include "game/prelude.h"

namespace engine {
class MeshRenderer;
class Sound;
}  // namespace engine

namespace game {

class CollectableMagazineBehaviour;
class GateBehaviour;

/// One of the rockets that line up to show how full a collector is.
class GateRocketBehaviour : public Component {
public:
    static void Describe(Type<GateRocketBehaviour>& type);

    engine::Bounds Bounds() const;

private:
    Ref<MeshRenderer> renderer;
};

/// The bucket at the end of the side belt. Each shot tipped into it counts as a rocket, and so does a share of the
/// damage done to its skill gates. The gates open in order, each once its own number of rockets has been exceeded.
class CollectorBehaviour : public Component {
public:
    static void Describe(Type<CollectorBehaviour>& type);

    int TotalCollectedRocketCount() const { return SaturatingAdd(_collectedRocketCount, _collectedRocketCountByHit); }
    /// Counts its shots at once, and only the first time.
    void CollectMagazine(Ref<CollectableMagazineBehaviour> mag);

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void Validate() const;

    void OnGateHit(float dmg);
    void OnGateCollected();
    void UpdateGates();
    void AdjustGateRockets();
    void TipOut(Ref<CollectableMagazineBehaviour> mag);
    float RocketsToFill() const { return float(requiredRocketToFillPerGate) * float(gates.size()); }

    std::vector<Ref<GateBehaviour>> gates;
    int requiredRocketToFillPerGate = 0;
    int requiredGateRocketCount = 0;  ///< How many rockets stand in line when it is full.
    Ref<SceneObject> bucketDropPoint;
    Ref<SceneObject> gateRocketSpawnPoint;
    Template<GateRocketBehaviour> gateRocketPrefab;
    Asset<Sound> spillSound;

    std::vector<Ref<GateRocketBehaviour>> _spawnedGateRockets;
    std::vector<Ref<CollectableMagazineBehaviour>> _magazines;
    int _collectedRocketCount = 0;
    int _collectedRocketCountByHit = 0;
    float _hp = 1;  ///< The damage that is worth all of its rockets.
    float _totalDamageTaken = 0;
};

}  // namespace game
