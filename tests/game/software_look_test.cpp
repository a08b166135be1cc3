// Without a GPU the game is drawn more cheaply: lit at the corners of triangles, with one look into the shadow map,
// and none where no shadow reaches or before the fog starts. Only a picture shows whether that still looks right.
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/screen.h"
#include "game/combat/gun/gun_behaviour.h"
#include "game/merge/grid/merge_area_controller.h"
#include "game/merge/preview/gun_preview_behaviour.h"
#include "game/runner/player/player_behaviour.h"
#include "tests/support/game_merge_fixture.h"

namespace game {
namespace {

constexpr Vec2 PictureSize{270, 480};
constexpr int Cell = 10;  ///< Pixels a side.
/// Steps of 255 by which a cell may stray. The cheaper drawing strays by up to 7; a lost shadow under the gun by 78,
/// meshes drawn unlit by 28 even under the end panel's shade.
constexpr float Tolerance = 16;

/// The mean colour of each cell, in steps of 255.
std::vector<Vec3> Cells(const Texture& picture) {
    const int columns = picture.Width() / Cell;
    std::vector<Vec3> cells(std::size_t(columns * (picture.Height() / Cell)), Vec3{0});
    for (std::size_t cell = 0; cell < cells.size(); ++cell) {
        const int left = int(cell) % columns * Cell, top = int(cell) / columns * Cell;
        for (int y = top; y < top + Cell; ++y) {
            for (int x = left; x < left + Cell; ++x) {
                const auto pixel = picture.Pixels().subspan((std::size_t(y) * picture.Width() + x) * 4, 3);
                cells[cell] += Vec3{pixel[0], pixel[1], pixel[2]} / float(Cell * Cell);
            }
        }
    }
    return cells;
}

float Apart(Vec3 a, Vec3 b) {
    const Vec3 difference = glm::abs(a - b);
    return std::max({difference.x, difference.y, difference.z});
}

class SoftwareLookTest : public MergeTest {
protected:
    /// The picture in that look, against the best look of a GPU.
    static bool LooksRight(const Texture& picture, const std::vector<Vec3>& best, const std::vector<Vec3>& lowest) {
        const std::vector<Vec3> cells = Cells(picture);
        for (std::size_t cell = 0; cell < cells.size(); ++cell) {
            // A GPU's lowest level has coarse shadows and rough edges: so much the cheaper drawing may have as well.
            if (Apart(cells[cell], best[cell]) > Apart(lowest[cell], best[cell]) + Tolerance) return false;
        }
        return true;
    }

    /// Each software level looks as the GPU's best does, and no longer does once `gun` casts no shadow.
    void ExpectTheSameLook(std::string_view screen, const SceneObject* gun) {
        SCOPED_TRACE(screen);
        best = Cells(driver->TakePicture());
        lowest = Cells(driver->TakePicture({DeviceKind::Gpu, 0}));
        for (int quality = 0; quality < Quality::LevelCount; ++quality) {
            EXPECT_TRUE(LooksRight(driver->TakePicture({DeviceKind::Software, quality}), best, lowest)) << quality;
        }
        if (!gun) return;
        const auto meshes = gun->GetAllInChildren<MeshRenderer>();
        for (const auto& mesh : meshes) mesh->castShadows = false;
        for (int quality = 0; quality < Quality::LevelCount; ++quality) {
            EXPECT_FALSE(LooksRight(driver->TakePicture({DeviceKind::Software, quality}), best, lowest))
                << "a gun that casts no shadow passes at " << quality;
        }
        for (const auto& mesh : meshes) mesh->castShadows = true;
    }

    std::vector<Vec3> best, lowest;
};

TEST_F(SoftwareLookTest, WithoutAGpuEachScreenLooksAsItDoesWithOne) {
    Screen::SetSize(PictureSize);
    SkipLevels(3);
    LaunchToMerge({1, 1, 2, 3});
    ExpectTheSameLook("the merge screen", &MergeAreaController::Instance()->Preview()->PreviewGun()->Object());

    Press("Start");
    ASSERT_TRUE(StepUntil([] { return World::Find<PlayerBehaviour>()->CanReceiveHit(); }));
    Press("Card0");
    StepSeconds(1.5);
    ExpectTheSameLook("a run", &World::Find<PlayerBehaviour>()->CurrentWeapon()->Object());

    driver->PressKey(Key::V);
    Press("Claim");  // The prize at the end,
    Press("EQUIP");  // which is an ability.
    ASSERT_TRUE(StepUntil([] { return CanPress("WatchClaim"); }));
    StepSeconds(1);
    // The panel's shade leaves no shadow to be seen: here the pictures tell only lighting and colours.
    ExpectTheSameLook("the end panel", nullptr);
}

}  // namespace
}  // namespace game
