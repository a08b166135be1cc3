/*
 * Checks how pets are unlocked and equipped, how their volleys are timed and placed, and how a
 * pickup hands one over. The firing tests fetch a pet through PetController, whose first volley
 * leaves at once, and then follow the projectiles under the level root. A higher object id marks a
 * newer bullet, so volleys are told apart by id and not by counting bullets, which may disappear.
 */
#include <optional>

#include "game/combat/projectiles/projectile_behaviour.h"
#include "game/meta/pets/collectable_pet_behaviour.h"
#include "game/meta/pets/pet_behaviour.h"
#include "game/meta/pets/pet_controller.h"
#include "game/meta/pets/pet_data.h"
#include "game/shell/flow/scene_controller.h"
#include "game/shell/state/player_data.h"
#include "tests/support/game_shell_fixture.h"
#include "tests/support/matchers.h"

namespace game {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;

class PetsTest : public ShellTest {
protected:
    void SetUp() override { LaunchToLevel(); }

    static PetController& Pets() { return *PetController::Instance(); }
    static std::vector<Ref<ProjectileBehaviour>> Bullets() {
        return SceneController::LevelRoot()->GetAllInChildren<ProjectileBehaviour>();
    }

    /// When a pet's `volley`th volley leaves, in seconds from its first, at `frameRate` frames a second; -1 if not in a
    /// minute. A `fireRate` stands in for the catalogue's.
    double TimeOfVolley(PetType type, int volley, int frameRate, std::optional<int> fireRate) {
        // A new driver starts Seconds() at zero and sets the frame rate; it has to come before the
        // pet, whose first volley is the origin of the times.
        driver = std::make_unique<playtest::Driver>(*world, frameRate);
        const Ref<PetBehaviour> pet = Pets().GetPet(type);
        if (fireRate) {
            PetData data = *Pets().GetPetData(type);
            data.FireRate = *fireRate;
            // Fire is off while the data is swapped, so that switching it on starts the new rate
            // from its first volley.
            pet->ToggleFire(false);
            pet->Initialize(data);
            pet->ToggleFire(true);
        }
        const auto newest = [] {
            std::uint64_t id = 0;
            for (const Ref<ProjectileBehaviour>& bullet : Bullets()) id = std::max(id, bullet->Object().Id());
            return id;
        };
        int volleys = 1;
        // The highest id is read again after every frame: when old bullets go and it falls, the
        // next volley still counts. A volley of several rows raises it within one frame and counts
        // once.
        for (auto last = newest(); volleys < volley && driver->Seconds() < 60; last = newest()) {
            Step();
            if (newest() > last) ++volleys;
        }
        const double time = volleys == volley ? driver->Seconds() : -1;
        pet->Object().Destroy();
        Step();
        return time;
    }
};

TEST_F(PetsTest, TheNewestReachedPetIsUnlockedEquippedAndKept) {
    Pets().UnlockNextPet();
    EXPECT_EQ(Logged("Could not unlock next pet, data is null"), 1);
    EXPECT_FALSE(Pets().GetLastUnlockedPet());

    std::vector<int> announced;
    PetController::PetUnlocked.Subscribe(this, [&](int id) { announced.push_back(id); });
    // One level short of pet 3, so pet 2 is the newest reached; pet 1 is passed over and stays
    // locked.
    PlayerData::SetCompletedLevelCount(Pets().GetPetData(3)->RequiredLevelToUnlock - 1);
    Pets().UnlockNextPet();
    Pets().UnlockPet(5);
    EXPECT_THAT(announced, ElementsAre(2, 5));

    Restart();
    LaunchToLevel();
    EXPECT_EQ(PlayerData::EquippedPetId(), 2);
    EXPECT_EQ(Pets().GetNextPetToUnlock()->PetId, 2) << "also when it is owned";
    EXPECT_EQ(Pets().GetNextLockedPet()->PetId, 1);
    EXPECT_TRUE(Pets().IsUnlocked(PetType::Drone2));
    EXPECT_EQ(Pets().GetLastUnlockedPet()->PetType(), PetType::Plane1);
}

TEST_F(PetsTest, EveryPetFiresWithItsPowerAndOnlyFlyingOnesLeaveTheirPlace) {
    for (const Asset<PetData>& data : Pets().Pets()) {
        SCOPED_TRACE(EnumName(data->PetType));
        const Ref<PetBehaviour> pet = Pets().GetPet(data->PetId);
        EXPECT_EQ(Bullets().back()->Damage(), data->Power);

        const Vec3 start = pet->Object().LocalPosition();
        StepSeconds(1.1);
        EXPECT_EQ(pet->Object().LocalPosition() == start, data->PetType >= PetType::Tank1);
        pet->Object().Destroy();
    }
}

TEST_F(PetsTest, VolleysLeaveInRowsAndPauseForTheReload) {
    const Ref<PetBehaviour> pet =
        Pets().GetPet(PetType::Helicopter2);  // Three rows, twice a second, reloading after 3.
    const auto first = Bullets();
    ASSERT_EQ(first.size(), 3u);
    EXPECT_THAT(first[0]->Object().Position() - first[1]->Object().Position(), IsAt(-0.25f, 0, 0));
    EXPECT_THAT(first[2]->Object().Position() - first[1]->Object().Position(), IsAt(0.25f, 0, 0));

    pet->ToggleFire(true);
    const double start = driver->Seconds();
    std::vector<double> times;
    while (times.size() < 4) {
        const auto newest = Bullets().back()->Object().Id();
        ASSERT_TRUE(StepUntil([newest] { return Bullets().back()->Object().Id() > newest; }));
        times.push_back(driver->Seconds() - start);
    }
    // Switching fire on gives a volley at 0, which is not in the list. The next two come at 0.5
    // and 1.0, and after these three the reload puts the fourth at 2.5.
    EXPECT_THAT(times, Pointwise(DoubleNear(0.1), {0.5, 1.0, 2.5, 3.0}));

    pet->ToggleFire(false);
    const Vec3 place = pet->Object().LocalPosition();
    const auto last = Bullets().back()->Object().Id();
    EXPECT_FALSE(StepUntil([&] { return !Bullets().empty() && Bullets().back()->Object().Id() > last; }, 6));
    EXPECT_EQ(pet->Object().LocalPosition(), place);
}

TEST_F(PetsTest, VolleysKeepTheirPaceAtAnyFrameRateAndComeAtLeastOnceASecond) {
    struct Case {
        PetType type;
        std::optional<int> fireRate;
        int volley;
        double time;
    };
    // The first volley is at 0, so volley 33 at two a second comes after 32 halves, at 16. For
    // Helicopter1, 36 gaps hold 30 thirds and 6 reloads, 10 + 6 = 16. Rates of 0 and -4 fall back
    // to one a second.
    const Case cases[] = {
        {PetType::Plane1, {}, 33, 16},       // Twice a second.
        {PetType::Helicopter1, {}, 37, 16},  // Six volleys a third of a second apart, then a second to reload.
        {PetType::Drone1, 4, 21, 5},         // Every seven and a half frames at 30 frames a second.
        {PetType::Drone1, 0, 6, 5},         {PetType::Drone1, -4, 6, 5},
    };
    for (const int frameRate : {30, 60, 144}) {
        for (const auto& [type, fireRate, volley, time] : cases) {
            SCOPED_TRACE(
                fmt::format("{} {} at {} frames a second", EnumName(type), fireRate ? *fireRate : 0, frameRate));
            // A volley may be seen up to a frame late, but lateness must not add up: rounding 7.5
            // frames to 8 would put volley 21 at 5.33 seconds instead of 5.
            EXPECT_NEAR(TimeOfVolley(type, volley, frameRate, fireRate), time, 1.01 / frameRate);
        }
    }
}

TEST_F(PetsTest, APickupShowsAnIdlePetAndIsTakenOnceByTheRunner) {
    std::vector<PetType> collected;
    CollectablePetBehaviour::PetCollected.Subscribe(this, [&](PetType type) { collected.push_back(type); });
    const Ref<SceneObject> pickup = Spawn(R"({ "extends": "lane/pet_pickup", "with": { "pet": "Tank1" } })");
    StepSeconds(0.5);
    EXPECT_TRUE(pickup->GetInChildren<PetBehaviour>());
    EXPECT_TRUE(Bullets().empty());

    Spawn("lane/player");
    StepSeconds(0.1);
    EXPECT_THAT(collected, ElementsAre(PetType::Tank1));
    // The Ref turns false once its object is gone, so the pickup cannot be taken again.
    EXPECT_FALSE(pickup);
}

}  // namespace
}  // namespace game
