#include <malloc.h>

#include <limits>
#include <set>

#include "engine/core/calendar.h"
#include "game/merge/grid/merge_area_controller.h"
#include "game/merge/grid/merge_slot_behaviour.h"
#include "game/merge/pieces/merge_item_behaviour.h"
#include "game/runner/level/level_behaviour.h"
#include "game/shell/flow/scene_controller.h"
#include "tests/soak/soak_fixture.h"

namespace game {
namespace {

int CountTree(const SceneObject& object) {
    int count = 1;
    for (int index = 0; index < object.ChildCount(); ++index) count += CountTree(object.Child(index));
    return count;
}

/// All but the level and the pieces on the grid.
int CountLastingObjects() {
    int count = World::ObjectCount() - CountTree(*SceneController::LevelRoot());
    for (const auto& slot : MergeAreaController::Instance()->Slots()) {
        if (const auto piece = slot->CurrentItem()) count -= CountTree(piece->Object());
    }
    return count;
}

int CountDifferentLevels() {
    std::set<const SceneObject*> prototypes;
    for (const auto& level : SceneController::Instance()->Levels()) prototypes.insert(&level.assetRef->Object());
    return int(prototypes.size());
}

class LongPlayTest : public SoakTest {
protected:
    /// The least that was held between two levels. It rises with a leak, and not with what one level happens to hold.
    struct Floor {
        int objects = std::numeric_limits<int>::max();
        double megabytes = std::numeric_limits<double>::max();
    };

    void PlayUntil(int levels) {
        for (; scorecard->Levels() < levels; logLines.clear()) bot->Play(1);
    }

    /// Over the first levels of a lap.
    Floor Measure(int lapStart) {
        Floor floor;
        for (int level = 1; level <= SampledLevels; ++level) {
            PlayUntil(lapStart + level);
            floor.objects = std::min(floor.objects, CountLastingObjects());
            floor.megabytes = std::min(floor.megabytes, double(mallinfo2().uordblks + mallinfo2().hblkhd) / 1e6);
        }
        fmt::print("after {} levels: {} lasting objects and {:.2f} MB; {} objects in all\n", scorecard->Levels(),
                   floor.objects, floor.megabytes, World::ObjectCount());
        return floor;
    }

    static constexpr int SampledLevels = 6;
};

TEST_F(LongPlayTest, NeitherObjectsNorMemoryGrowAfterTheFirstLap) {
    constexpr int SpareObjects = 50;      // Guns differ, and so do the parts on them.
    constexpr double SpareMegabytes = 4;  // A model is baked when first shown, and many guns and parts come late.
    Launch();
    Content::LoadReferencedTemplates();  // As the real program does behind its loading screen.
    CutRunsShort(Extent("RUN_SECONDS", 2));
    const int lap = CountDifferentLevels();
    const int levels = Extent("LEVELS", 2 * lap + SampledLevels);
    const Floor settled = Measure(lap);
    for (int lapStart = 2 * lap; lapStart + SampledLevels <= levels; lapStart += lap) {
        const Floor floor = Measure(lapStart);
        EXPECT_LE(floor.objects, settled.objects + SpareObjects);
        EXPECT_LE(floor.megabytes, settled.megabytes + SpareMegabytes);
    }
    PlayUntil(levels);
}

class RandomPlayTest : public SoakTest, public testing::WithParamInterface<int> {};

// The bot takes over each level that random play does not end, and throws where it finds no way on.
TEST_P(RandomPlayTest, LeadsToNoFaultAndNoDeadEnd) {
    const int seed = GetParam();
    if (seed % 2 == 0) {
        Save late = PlayToLateSave();
        if (seed % 4 == 2) late["PlayerMoney"] = 1'000'000;
        PutSave(late);
    }
    Launch(seed);
    for (int level = 0; level < Extent("RANDOM_LEVELS", 4); ++level) {
        bot->Play(1, playtest::Policy::random);
        Calendar::Shift(TimeSpan::FromHours(7));
    }
    bot->Play(1);
}

INSTANTIATE_TEST_SUITE_P(Soak, RandomPlayTest, testing::Range(1, Extent("SEEDS", 2) + 1),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace game
