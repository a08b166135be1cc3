/*
 * Takes effects and plain objects from pools, gives them back and checks by identity that the same
 * ones return. A free effect sits under the pool's own object, so its parent tells whether it was
 * handed back. Destroying takes effect only over the following steps, so tests step before they
 * rely on it.
 */
#include "framework/pool/simple_pooled_prefab_controller.h"
#include "framework/pool/vfx_controller.h"
#include "framework/services/game_link.h"
#include "tests/support/game_fixture.h"

namespace framework {
namespace {

class CratePool : public SimplePooledPrefabController<SceneObject, CratePool> {};

class PoolTest : public game::GameTest {
protected:
    VfxController& pool = *Spawn<VfxController>("services/framework");
};

TEST_F(PoolTest, ReusesLastInFirstOutAndSkipsTheDestroyed) {
    const auto first = pool.Spawn(Vfx::Hit);
    const auto second = pool.Spawn(Vfx::Hit);
    const auto lost = pool.Spawn(Vfx::Hit);
    // Released in the order first, second, lost, so lost is next in line. Once it is destroyed,
    // Spawn must pass over it and give second, then first.
    for (const auto& effect : {first, second, lost}) pool.Release(effect);
    EXPECT_THROW(pool.Release(first), std::logic_error);
    lost->Object().Destroy();
    Step();

    EXPECT_EQ(pool.Spawn(Vfx::Money)->Key, Vfx::Money);
    EXPECT_TRUE(pool.Spawn(Vfx::Hit) == second);
    // Moved and turned on purpose: the position given to Spawn is in world space and must still
    // come out as 1, 2, 3 under this parent.
    const auto parent = Spawn(R"({"position": [5, 0, 0], "rotation": [0, 90, 0]})");
    EXPECT_TRUE(pool.Spawn(Vfx::Hit, {1, 2, 3}, Quat{}, parent) == first);
    EXPECT_TRUE(first->Object().Parent() == parent);
    EXPECT_LT(Distance(first->Object().Position(), {1, 2, 3}), 1e-4f);
    EXPECT_THROW(pool.Spawn(Vfx(99)), std::out_of_range);
}

TEST_F(PoolTest, EveryEffectShowsParticlesAndHandsItselfBack) {
    for (const Vfx id : EnumValues<Vfx>()) {
        SCOPED_TRACE(EnumName(id));
        const auto effect = VfxController::Play(id, {0, 1, 0});
        EXPECT_TRUE(StepUntil([&] { return effect->ParticleSystem().ParticleCount() > 0; }));
        // Nothing releases the effect here; it has to return by itself after its particle system
        // stops.
        effect->ParticleSystem().Stop();
        EXPECT_TRUE(StepUntil([&] { return effect->Object().IsWithin(pool.Object()); }));
        // Getting the same effect shows that it is free for use again, not just moved under the
        // pool.
        EXPECT_TRUE(pool.Spawn(id) == effect);
    }
}

TEST_F(PoolTest, TheEndOfTheGameTakesAnEffectBackOnceAndThenEmptiesThePool) {
    const auto effect = VfxController::Play(Vfx::Hit, {});
    Step();
    GameLink::GameEnded.Raise(false);
    EXPECT_TRUE(effect->Object().IsWithin(pool.Object()));
    EXPECT_TRUE(effect->ParticleSystem().IsPlaying());
    GameLink::GameEnded.Raise(true);
    EXPECT_TRUE(pool.Spawn(Vfx::Hit) == effect);
    // Two endings were raised, but the effect must be in the pool once; a second entry would hand
    // it to two users.
    EXPECT_FALSE(pool.Spawn(Vfx::Hit) == effect);

    GameLink::GameEnded.Raise(true);
    Step(2);
    EXPECT_FALSE(effect);
}

TEST_F(PoolTest, ASimplePoolSwitchesIdleObjectsOff) {
    TypeRegistry::Global().Add<CratePool>();
    // The prefab is given inline, so the pool needs no asset for it.
    const auto crates = Spawn<CratePool>(R"({"components": {"CratePool": {"prefab": {"name": "Crate"}}}})");
    const Ref<SceneObject> crate = crates->Spawn();
    crates->Release(crate);
    EXPECT_FALSE(crate->IsActive());
    EXPECT_TRUE(crates->Spawn(Vec3{0, 0, 4}) == crate);
    EXPECT_TRUE(crate->IsActive());
    EXPECT_EQ(crate->Position().z, 4);
}

}  // namespace
}  // namespace framework
