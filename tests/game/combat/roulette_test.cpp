/*
 * Steps a gun's ability wheel through simulated time and checks where it stops, how long it holds
 * an ability, what a pick does to its segments, and how it looks and sounds. MakeWheel builds the
 * gun, keeps its wheel and subscribes a landing counter to it. AwaitLanding steps the game until
 * that counter rises, so it works only on a wheel made that way; the blacklist test builds its gun
 * by hand and never waits for a landing.
 */
#include "engine/audio/audio_source.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/graphics/image.h"
#include "game/combat/roulette/ability_roulette_segment_behaviour.h"
#include "tests/game/combat/gun_fixture.h"

namespace game {
namespace {

using enum AbilityType;
using testing::ElementsAre;

class RouletteTest : public GunFixture {
protected:
    void MakeWheel(const std::vector<AbilityType>& abilities, AbilityRouletteType size) {
        wheel = MakeGun(abilities, size)->AbilityRoulette();
        wheel->AbilityActivated.Subscribe(this, [this] { ++landings; });
    }

    /// Seconds until the wheel next lands.
    double AwaitLanding() {
        const double start = driver->Seconds();
        const int before = landings;
        // The count is compared with the one taken on entry, so earlier landings, even those of a
        // previous wheel, do not matter. On a timeout the expectation fails but the elapsed time
        // is still returned.
        EXPECT_TRUE(StepUntil([&] { return landings > before; }, 20));
        return driver->Seconds() - start;
    }

    void RestartSpin() {
        wheel->ToggleSpin(false);
        wheel->ToggleSpin(true);
    }

    std::vector<AbilityType> Types() const {
        std::vector<AbilityType> types;
        for (const AbilityRef& ability : wheel->GetSegmentAbilities()) types.push_back(ability->Type());
        return types;
    }

    int LitStars(AbilityType type) const {
        // The ability must be on the wheel, since the segment is used without a check.
        const SceneObject& segment = wheel->TryGetAbilitySegment(type)->Object();
        int lit = 0;
        for (const auto& sprite : segment.GetAllInChildren<SpriteRenderer>()) {
            // The bool adds 0 or 1. A star counts as lit when its sprite has the default Color.
            lit += sprite->Object().Name().starts_with("Star") && sprite->color == Color{};
        }
        return lit;
    }

    Ref<WeaponAbilityRouletteBehaviour> wheel;
    int landings = 0;
};

TEST_F(RouletteTest, WheelsOfEverySizeStopWithTheActiveSegmentAtThePointerAndLit) {
    for (const AbilityRouletteType size : EnumValues<AbilityRouletteType>()) {
        SCOPED_TRACE(EnumName(size));
        MakeWheel({Fire, Ice, Acid, Rocket, Guided}, size);
        // The enumerator's value plus two is the number of segments, so a wheel of value 1 must
        // have three.
        ASSERT_EQ(int(Types().size()), int(size) + 2);
        for (int spin = 0; spin < 4; ++spin) {
            AwaitLanding();
            Step(2);
            for (const AbilityType type : Types()) {
                const auto segment = wheel->TryGetAbilitySegment(type);
                const bool active = type == wheel->ActiveAbility()->Type();
                // Checked both ways: the active segment must face along the wheel's forward
                // direction, and each other one must not.
                EXPECT_EQ(Angle(segment->Object().Forward(), wheel->Object().Forward()) < 1, active);
                EXPECT_EQ(segment->IsHighlighted(), active);
            }
        }
        wheel->Dispose();
    }
}

TEST_F(RouletteTest, AWheelStoppedInMidTurnFallsSilentWhenItComesToRest) {
    MakeWheel({}, AbilityRouletteType::ThreeSegment);
    const auto sound = wheel->Object().GetInChildren<AudioSource>();
    StepSeconds(1);
    wheel->ToggleSpin(false);
    // The sound still loops right after the stop, as the wheel has yet to come to rest. Coming to
    // rest this way must not count as a landing either.
    EXPECT_TRUE(sound->loop);

    StepSeconds(1.2);

    EXPECT_FALSE(sound->loop);
    EXPECT_EQ(landings, 0);
}

TEST_F(RouletteTest, HoldsAnAbilityLongerForEachBoughtUpgrade) {
    PlayerData::SetAbilityUpgradeLevel(Ice, 10);
    // With Ice on both segments it does not matter which one is landed on.
    MakeWheel({Ice, Ice}, AbilityRouletteType::TwoSegment);
    const WeaponAbilityData& ice = *wheel->ActiveAbility()->AbilityData();

    EXPECT_NEAR(AwaitLanding(), 2, 0.05);
    // The wheel first holds the ability, then turns for the usual 2 seconds. With a duration of 5
    // and an interval of 0.1, that would be 5 + 1 + 2 = 8.
    EXPECT_NEAR(AwaitLanding(), ice.StatsAt(0).Duration + 10 * ice.upgradeInterval + 2, 0.05);
}

TEST_F(RouletteTest, APickFillsAnEmptySegmentOrRisesAndIsLandedOnAtOnce) {
    MakeWheel({Fire}, AbilityRouletteType::ThreeSegment);

    // The first pick fills an empty segment, the next two raise it, and the fourth is still
    // accepted but stays at three stars. The level index counts from zero, hence stars - 1.
    for (const int stars : {1, 2, 3, 3}) {
        EXPECT_TRUE(wheel->AddAbility(Ice));
        RestartSpin();

        EXPECT_LT(AwaitLanding(), 0.05);
        EXPECT_EQ(wheel->ActiveAbility()->Type(), Ice);
        EXPECT_EQ(wheel->ActiveAbility()->CurrentLevelIndex(), stars - 1);
        EXPECT_EQ(LitStars(Ice), stars);
    }
    EXPECT_THAT(Types(), ElementsAre(Fire, Ice, Default));
}

TEST_F(RouletteTest, APickWithoutAPlaceChangesNothing) {
    MakeWheel({Fire, Acid}, AbilityRouletteType::TwoSegment);

    EXPECT_FALSE(wheel->AddAbility(Ice));
    EXPECT_FALSE(wheel->AddAbility(Ice, {}));
    RestartSpin();

    EXPECT_THAT(Types(), ElementsAre(Fire, Acid));
    // A full 2 second turn shows that neither refused pick left a landing pending; an accepted one
    // lands in under 0.05.
    EXPECT_NEAR(AwaitLanding(), 2, 0.05);
    EXPECT_EQ(Logged("There is not Available Slot for New Ability on the Roulette"), 1);
}

TEST_F(RouletteTest, ABlacklistedAbilityNeverGetsOnTheWheel) {
    const AbilityRef ice = MakeAbility(Ice);
    // The list must be set before Init, which then leaves Default in the segment where Ice was
    // asked for.
    AssetController::Instance()->AbilityBlackList = {Ice};
    const auto gun = MakeGun();

    gun->Init({}, true, AbilityRouletteType::TwoSegment, false, {ice, MakeAbility(Fire)}, GunLocation::None);
    wheel = gun->AbilityRoulette();

    EXPECT_FALSE(wheel->AddAbility(Ice));
    EXPECT_THAT(Types(), ElementsAre(Default, Fire));
}

TEST_F(RouletteTest, TheLandedSegmentPulsesAndGetsItsColourBack) {
    MakeWheel({Fire, Ice}, AbilityRouletteType::TwoSegment);
    AwaitLanding();
    // Taken from the ability's data, because the surface itself is already pulsing.
    const Color own = wheel->ActiveAbility()->AbilityData()->color;
    const auto surface = wheel->TryGetAbilitySegment(wheel->ActiveAbility()->Type())->Object().Get<MeshRenderer>();

    // The order matters: the surface must turn to the default Color, back to its own and to the
    // default again, each within 0.35 seconds.
    for (const Color expected : {Color{}, own, Color{}}) {
        EXPECT_TRUE(StepUntil([&] { return surface->CurrentMaterial().color == expected; }, 0.35));
    }
    RestartSpin();
    StepSeconds(0.1);

    EXPECT_EQ(surface->CurrentMaterial().color, own);
}

}  // namespace
}  // namespace game
