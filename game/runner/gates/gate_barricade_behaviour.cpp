/*
 * Runs a barricade from its first hit to its collapse. Initialize collects the bodies of the
 * chosen type's container and shows that container alone; ReceiveHit then lowers the health,
 * redraws the bar, lets the material react and, at zero, breaks it. Planks and bricks fall piece
 * by piece, glass sheds shards and then shatters, chains rattle until their lock drops, and a
 * vault door turns its handle and then swings open. Pieces that come loose go through Release,
 * which hands them to physics.
 */
#include "game/runner/gates/gate_barricade_behaviour.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tween.h"
#include "framework/helpers/list_extensions.h"
#include "framework/helpers/vector_extensions.h"
#include "framework/services/audio.h"
#include "framework/services/vibrator.h"
#include "game/runner/player/player_behaviour.h"
#include "game/shell/widgets/progress_bar_controller.h"

namespace game {

namespace {

constexpr float KickBackDistance = 4;
constexpr float ChainRattle = 20;
constexpr Vec3 HandleTurn{0, 0, -90};
constexpr float HandleTurnTime = 0.5f;
constexpr Vec3 DoorSwing{0, -95, 0};
constexpr float DoorSwingTime = 0.4f;
constexpr float ShardShrink = 0.2f;  ///< At no health; the gaps that it opens are the cracks.
constexpr float ShardShare = 0.25f;  ///< The most that one hit knocks out.
constexpr int SlowestPiece = 2, FastestPiece = 4;

/// A random vector towards the runner and upwards, each between two bounds.
struct Toss {
    Vec2 back, up;

    Vec3 Draw() const {
        // For a back range of {2, 5} the z comes out between -5 and -2.
        const float backwards = Random::Range(back.x, back.y);
        return {0, Random::Range(up.x, up.y), -backwards};
    }
};

constexpr Toss ShedToss{{2, 5}, {1, 3}};
constexpr Toss ShatterToss{{5, 10}, {4, 8}};
constexpr Toss ShatterSpin{{5, 10}, {5, 10}};

Vec3 Rattle() {
    return {VectorExtensions::RandomInsideAnnulus(-ChainRattle, ChainRattle), 0};
}

}  // namespace

void GateBarricadeBehaviour::Describe(Type<GateBarricadeBehaviour>& type) {
    using Self = GateBarricadeBehaviour;
    type.Field("isBarricaded", &Self::isBarricaded)
        .Field("barricadeType", &Self::barricadeType)
        .Field("initialBarricadeHp", &Self::initialBarricadeHp)
        .Field("collisionCount", &Self::collisionCount)
        .Required("healthBar", &Self::healthBar)
        .Required("hitPs", &Self::hitPs)
        .Required("breakPs", &Self::breakPs)
        .Field("audioSource", &Self::audioSource, ".")
        .Field("plankHitAudio", &Self::plankHitAudio)
        .Field("plankDropAudio", &Self::plankDropAudio)
        .Field("brickHitAudio", &Self::brickHitAudio)
        .Field("brickDropAudio", &Self::brickDropAudio)
        .Field("chainHitAudio", &Self::chainHitAudio)
        .Field("chainDropAudio", &Self::chainDropAudio)
        .Field("vaultDoorHitAudio", &Self::vaultDoorHitAudio)
        .Field("vaultDoorDropAudio", &Self::vaultDoorDropAudio)
        .Field("glassHitAudio", &Self::glassHitAudio)
        .Field("glassDropAudio", &Self::glassDropAudio)
        .Field("woodPlanksContainer", &Self::woodPlanksContainer)
        .Field("bricksContainer", &Self::bricksContainer)
        .Field("chainsContainer", &Self::chainsContainer)
        .Field("vaultDoorContainer", &Self::vaultDoorContainer)
        .Field("glassPiecesContainer", &Self::glassPiecesContainer)
        .Field("solidGlass", &Self::solidGlass)
        .Field("vaultDoorHandle", &Self::vaultDoorHandle)
        .Field("chainLock", &Self::chainLock);
}

void GateBarricadeBehaviour::Initialize() {
    healthBar->Initialize();
    // Without a barricade the health stays at 0 and no pieces are collected, so the container for
    // the type may be missing.
    if (!isBarricaded) return healthBar->Close();

    _barricadeHealth = initialBarricadeHp;
    // Inactive bodies count too, because the container or the shards may start switched off. The
    // list must be filled before EnableBarricade, which hides the shards through it.
    _pieces = KitOf(barricadeType).container->GetAllInChildren<Rigidbody>(Inactive::Include);
    UpdateHealthBar();
    EnableBarricade(barricadeType);
}

void GateBarricadeBehaviour::Dispose() {
    if (healthBar) healthBar->Dispose();
}

void GateBarricadeBehaviour::ReceiveHit(float value) {
    if (!IsBarricaded()) return;
    // Full health marks the first hit, so this test has to come before the subtraction. It swaps
    // the solid pane for the separate shards.
    if (_barricadeHealth == initialBarricadeHp) ShowGlassCracked(true);
    // Stopping at exactly 0 is what makes IsBarricaded false and keeps the bar's share from going
    // negative.
    _barricadeHealth = std::max(_barricadeHealth - value, 0.f);

    UpdateHealthBar();
    // React works with the lowered health and runs before Break. On the last hit Crumble has thus
    // already freed the remaining planks or bricks, and Break has no case for them.
    React();
    Vibrator::Light();

    const bool stands = IsBarricaded();
    if (!stands) Break();
    const Kit kit = KitOf(barricadeType);
    Audio::Instance()->Play(audioSource, stands ? kit.hitAudio : kit.dropAudio);
    (stands ? hitPs : breakPs)->Play();
}

void GateBarricadeBehaviour::EnableBarricade(BarricadeType type) {
    for (const BarricadeType each : EnumValues<BarricadeType>()) {
        // Containers of the other types may be unset.
        if (const Ref<SceneObject> container = KitOf(each).container) container->SetActive(each == type);
    }
    ShowGlassCracked(false);
}

void GateBarricadeBehaviour::UpdateHealthBar() {
    if (!isBarricaded) return;
    if (!IsBarricaded()) return healthBar->Close();

    const float share = HealthShare();
    healthBar->Open();
    healthBar->UpdateProgressValue(share);
    // Red fades into green as the barricade weakens: full health gives (1, 0, 0), a quarter gives
    // (0.25, 0.75, 0).
    healthBar->UpdateColor({share, 1 - share, 0, 1});
}

void GateBarricadeBehaviour::OnTriggerEnter(Collider& other) {
    const auto player = other.Object().Get<PlayerBehaviour>();
    // A push is used up only when a runner meets a standing barricade. Once the count is 0, the
    // barricade no longer pushes, even if it still stands.
    if (!player || collisionCount <= 0 || !IsBarricaded()) return;
    --collisionCount;
    player->KickBack(KickBackDistance, true);
}

GateBarricadeBehaviour::Kit GateBarricadeBehaviour::KitOf(BarricadeType type) const {
    switch (type) {
        case BarricadeType::WoodPlank: return {woodPlanksContainer, plankHitAudio, plankDropAudio};
        case BarricadeType::Brick: return {bricksContainer, brickHitAudio, brickDropAudio};
        case BarricadeType::Chain: return {chainsContainer, chainHitAudio, chainDropAudio};
        case BarricadeType::VaultDoor: return {vaultDoorContainer, vaultDoorHitAudio, vaultDoorDropAudio};
        case BarricadeType::Glass: return {glassPiecesContainer, glassHitAudio, glassDropAudio};
    }
    return {};
}

void GateBarricadeBehaviour::ShowGlassCracked(bool cracked) {
    // Leaving here for other types lets solidGlass stay unset for them, and keeps their pieces
    // from being switched off.
    if (barricadeType != BarricadeType::Glass) return;
    solidGlass->SetActive(!cracked);
    for (const Ref<Rigidbody>& shard : _pieces) shard->Object().SetActive(cracked);
}

void GateBarricadeBehaviour::React() {
    switch (barricadeType) {
        case BarricadeType::WoodPlank:
        case BarricadeType::Brick: return Crumble();
        case BarricadeType::Chain: return RattleChains();
        case BarricadeType::Glass: return ShedShards();
        case BarricadeType::VaultDoor:
            // A turn still running is dropped first, so two tweens never drive the handle at once.
            tween::Kill(vaultDoorHandle);
            tween::LocalRotate(vaultDoorHandle, HandleTurn, HandleTurnTime, RotateMode::LocalAxes).Ease(Ease::InSine);
    }
}

void GateBarricadeBehaviour::Break() {
    if (barricadeType == BarricadeType::Glass) {
        // The exchange empties the list before the loop, so a shard is shattered once and later
        // passes over _pieces find nothing.
        for (const Ref<Rigidbody>& shard : std::exchange(_pieces, {})) {
            // Drawn in its own statement because C++ does not fix the order in which arguments are
            // evaluated; two draws inside the call could swap their random numbers.
            const Vec3 velocity = ShatterToss.Draw();
            Release(*shard, velocity, ShatterSpin.Draw());
        }
    } else if (barricadeType == BarricadeType::VaultDoor) {
        // The container's first child must be the door, as that is what swings.
        tween::LocalRotate(vaultDoorContainer->Child(0), DoorSwing, DoorSwingTime, RotateMode::LocalAxes)
            .Ease(Ease::InQuad);
    } else if (barricadeType == BarricadeType::Chain) {
        // The joints have to go as well as the kinematic flag: while they remain, the lock is
        // still tied to the chains.
        for (const Ref<Joint>& joint : chainLock->Object().GetAll<Joint>()) joint->Remove();
        chainLock->SetKinematic(false);
    }
}

void GateBarricadeBehaviour::Crumble() {
    const int count = int(_pieces.size());
    // Truncating the share that stands rounds the fallen count up: 10 pieces at 0.75 health keep 7
    // and drop 3. At no health they all drop.
    const int fallen = count - TruncateToInt(HealthShare() * float(count));
    for (int i = 0; i < fallen; ++i) {
        // Fallen pieces stay in the list so that count remains the original number. They are no
        // longer kinematic, which is how a later hit skips them.
        if (!_pieces[i]->IsKinematic()) continue;
        // The integer range leaves out its upper bound, hence the + 1: speeds of 2, 3 or 4 towards
        // the runner, with 1 upwards.
        Release(*_pieces[i], axis::Up - axis::Forward * float(Random::Range(SlowestPiece, FastestPiece + 1)));
    }
}

void GateBarricadeBehaviour::RattleChains() {
    for (const Ref<Rigidbody>& link : _pieces) {
        link->AddForce(Rattle());
        link->AddTorque(Rattle());
    }
}

void GateBarricadeBehaviour::ShedShards() {
    const float damage = 1 - HealthShare();
    // Half the health gone gives a scale of 1 - 0.2 * 0.5 = 0.9.
    for (const Ref<Rigidbody>& shard : _pieces) shard->Object().SetLocalScale(1 - ShardShrink * damage);

    // 40 shards at half health lose 40 * 0.25 * 0.5 = 5. The count is taken from the shards still
    // in the list, and small products truncate to none.
    const int count = TruncateToInt(float(_pieces.size()) * ShardShare * damage);
    for (const Ref<Rigidbody>& shard : ListExtensions::GetRandomElements(_pieces, count)) {
        // A shed shard leaves the list so that later hits do not scale or pick it again and Break
        // does not release it twice.
        std::erase(_pieces, shard);
        const Vec3 velocity = ShedToss.Draw();
        Release(*shard, velocity, ShedToss.Draw());
    }
}

void GateBarricadeBehaviour::Release(Rigidbody& piece, Vec3 velocity, Vec3 spin) {
    // Under the barricade's parent the piece no longer follows the barricade's own transform or
    // active state.
    piece.Object().SetParent(Object().Parent());
    // Must come before the pushes, since forces do not move a kinematic body. VelocityChange then
    // makes the speed independent of the piece's mass.
    piece.SetKinematic(false);
    piece.AddForce(velocity, ForceMode::VelocityChange);
    piece.AddTorque(spin, ForceMode::VelocityChange);
}

}  // namespace game
