/*
 * Measures the merge screen as it is drawn, on several screen shapes, and checks that the board,
 * buttons, texts, part labels and hand do not cover each other. Everything is first brought to
 * screen pixels: interface objects through their rectangles, the board and the gun by projecting
 * their points through the main camera. Upright shapes are then compared as rectangles, the turned
 * hand as four corners, and the gun triangle by triangle, since a box around it would take in much
 * empty space. Margins are given in canvas units and have to be multiplied by the canvas scale
 * before use. Each test launches the board itself, after the fixture has set the screen size.
 */
#include "engine/assets/models/model.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/screen_contents.h"
#include "framework/saved/saved.h"
#include "game/combat/gun/gun_behaviour.h"
#include "game/combat/gun/parts/gun_part_level_indicator_element.h"
#include "game/combat/gun/parts/weapon_part_behaviour.h"
#include "game/merge/grid/board_framing.h"
#include "game/merge/grid/merge_area_controller.h"
#include "game/merge/preview/gun_preview_behaviour.h"
#include "game/meta/leaderboard/leaderboard_screen.h"
#include "game/meta/progress/level_progress_indicator_view.h"
#include "game/meta/quests/screens/daily_quests_button_controller.h"
#include "game/shell/hud/hud_buttons.h"
#include "game/shell/hud/indicators.h"
#include "game/shell/state/player_data.h"
#include "tests/support/game_merge_fixture.h"

namespace game {
namespace {

/// Canvas units that the board keeps from the sides of the screen.
constexpr float BoardMargin = 8;
/// Canvas units between two items of the top bar.
constexpr float ItemGap = 6;

std::string Describe(const Rect& rect) {
    return fmt::format("({:.0f}, {:.0f})-({:.0f}, {:.0f})", rect.min.x, rect.min.y, rect.max.x, rect.max.y);
}

bool Overlap(const Rect& a, const Rect& b) {
    return !a.Intersection(b).IsEmpty();
}

using Quad = std::array<Vec2, 4>;

/// The corners of an object's rectangle on the screen, in order around it, however it is turned.
Quad CornersOf(const SceneObject& object) {
    const Rect local = RectTransform::Of(object);
    // The corners go around the rectangle, so corners 1 and 3 are the neighbours of corner 0. The
    // overlap test below takes its side directions from that.
    Quad corners{local.min, {local.max.x, local.min.y}, local.max, {local.min.x, local.max.y}};
    for (Vec2& corner : corners) corner = Vec2{object.Matrix() * Vec4{corner, 0, 1}};
    return corners;
}

/// Whether they overlap, by looking for a line that parts them across the sides of either.
bool Overlap(const Quad& turned, const Rect& rect) {
    const Quad box{rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
    // Both shapes are projected onto the axis, and a gap between the two spans proves that they
    // are apart. Spans 0 to 10 and 12 to 20 are parted; 0 to 10 and 10 to 20 are not, so shapes
    // that touch count as overlapping.
    const auto parts = [&](Vec2 axis) {
        const auto span = [axis](const Quad& quad) {
            // The braces matter: minmax over a list returns values, whereas its two-argument form
            // returns references, which would dangle here.
            const auto [low, high] = std::minmax(
                {glm::dot(quad[0], axis), glm::dot(quad[1], axis), glm::dot(quad[2], axis), glm::dot(quad[3], axis)});
            return std::pair{low, high};
        };
        const auto [a0, a1] = span(turned);
        const auto [b0, b1] = span(box);
        return a1 < b0 || b1 < a0;
    };
    // For two rectangles it is enough to try the side directions of each: the screen's axes for
    // the upright one and two neighbouring sides for the turned one. If none of the four parts
    // them, they overlap. This holds only while the corners form a rectangle, where each side is
    // perpendicular to the next.
    return !parts({1, 0}) && !parts({0, 1}) && !parts(turned[1] - turned[0]) && !parts(turned[3] - turned[0]);
}

/// On the screen, in pixels.
template <class T>
Rect RectOf() {
    // The object must be in the scene, as the result of the search is used unchecked.
    return RectTransform::WorldRectOf(World::Find<T>()->Object());
}

/// From 9:21 to 3:4, and a little narrower.
class MergeScreen : public MergeTest, public testing::WithParamInterface<Vec2> {
protected:
    void SetUp() override {
        // The size comes before the launch in each test, so that the layout is made for it.
        Screen::SetSize(GetParam());
        SkipLevels(8);  // The no-ads button shows from then on.
    }

    /// In screen pixels.
    static Rect BoardRect() {
        return OnScreen(MergeAreaController::Instance()->Object().Get<BoardFraming>()->Corners());
    }

    static Rect OnScreen(const std::vector<Vec3>& points) {
        // Starts inside out, so that the first point sets both corners and later ones only widen
        // the rectangle. Without any points it stays inside out.
        Rect seen{Vec2{HUGE_VALF}, Vec2{-HUGE_VALF}};
        for (const Vec3& point : points) {
            const Vec2 onScreen{Camera::Main()->WorldToScreenPoint(point)};
            seen = {glm::min(seen.min, onScreen), glm::max(seen.max, onScreen)};
        }
        return seen;
    }

    using Triangle = std::array<Vec2, 3>;

    /// The triangles of the gun on show and of its parts, on the screen.
    static std::vector<std::pair<std::string, Triangle>> GunTriangles() {
        std::vector<std::pair<std::string, Triangle>> triangles;
        // The gun must already be on preview. The list holds for the current frame only and has to
        // be gathered again after the gun changes.
        const GunBehaviour& gun = *MergeAreaController::Instance()->Preview()->PreviewGun();
        for (const auto& renderer : gun.Object().GetAllInChildren<MeshRenderer>()) {
            const MeshData& mesh = renderer->model->Mesh();
            const auto onScreen = [&](std::uint32_t index) {
                // From the model to the world, then through the camera. Turning the result into a
                // Vec2 drops the depth, so parts at the back of the gun count as well.
                const Vec4 world = renderer->Object().Matrix() * Vec4{mesh.positions[index], 1};
                return Vec2{Camera::Main()->WorldToScreenPoint(Vec3{world})};
            };
            // Every three indices make one triangle. The name of the drawn object goes with it, so
            // that a failure can tell which part was covered.
            for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
                triangles.emplace_back(
                    renderer->Object().Name(),
                    Triangle{onScreen(mesh.indices[i]), onScreen(mesh.indices[i + 1]), onScreen(mesh.indices[i + 2])});
            }
        }
        return triangles;
    }

    /// Tried at points a few pixels apart.
    static bool Covers(const Triangle& triangle, const Rect& rect) {
        const Rect box{glm::min(glm::min(triangle[0], triangle[1]), triangle[2]),
                       glm::max(glm::max(triangle[0], triangle[1]), triangle[2])};
        // Most triangles are nowhere near a label, and comparing boxes first spares them the point
        // by point search.
        if (!Overlap(box, rect)) return false;
        // The sign tells on which side of the line from a to b the point lies. From (0, 0) to (10,
        // 0), the point (5, 3) gives 10 * 3 - 0 * 5 = 30 and (5, -3) gives -30.
        const auto side = [](Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
        constexpr float Spacing = 2;
        // Starts at the rectangle's edge and goes up to the far one: a width of 10 is tried at 0,
        // 2, 4, 6, 8 and 10.
        for (float y = rect.min.y; y <= rect.max.y; y += Spacing) {
            for (float x = rect.min.x; x <= rect.max.x; x += Spacing) {
                const Vec2 p{x, y};
                const float a = side(triangle[0], triangle[1], p), b = side(triangle[1], triangle[2], p),
                            c = side(triangle[2], triangle[0], p);
                // A point is inside when it lies on the same side of all three edges. Both signs
                // are accepted because a triangle may run either way round on the screen, and zero
                // puts the point on an edge, which counts as covered.
                if ((a >= 0 && b >= 0 && c >= 0) || (a <= 0 && b <= 0 && c <= 0)) return true;
            }
        }
        return false;
    }
};

TEST_P(MergeScreen, TheWholeBoardShowsClearOfEveryButton) {
    LaunchToMerge();
    const ScreenContents screen = ScreenContents::Read();
    // Makes sure that this button is really there, or the board would be tested against a screen
    // with more room than players have.
    ASSERT_TRUE(screen.FindPressable("PurchaseNoAds"));

    const Rect board = BoardRect();
    // The margin is turned into pixels first: at a scale of 1.5, 8 units are 12 pixels.
    const Rect inside = Rect{{0, 0}, Screen::Size()}.Inset(BoardMargin * Canvas::ScaleFactor());
    // Two opposite corners inside are enough for the whole upright rectangle to be inside.
    EXPECT_TRUE(inside.Contains(board.min) && inside.Contains(board.max)) << Describe(board);
    for (const auto& pressable : screen.pressables) {
        if (pressable.name == "Surface") continue;  // The steering surface covers the screen.
        EXPECT_FALSE(Overlap(board, pressable.rect))
            << pressable.name << " at " << Describe(pressable.rect) << " covers the board at " << Describe(board);
    }
}

TEST_P(MergeScreen, TheTopBarsItemsKeepApart) {
    LaunchToMerge();
    const ScreenContents screen = ScreenContents::Read();
    // The level has to be found by its text, which follows from the eight levels skipped in SetUp.
    // If that number changes, this text must change with it.
    const auto level = std::find_if(screen.texts.begin(), screen.texts.end(),
                                    [](const ScreenContents::Label& label) { return label.text == "Lv. 8"; });
    ASSERT_NE(level, screen.texts.end());

    const std::pair<const char*, Rect> items[] = {
        {"tickets", RectOf<SkipAdsIndicatorController>()},      {"level", level->rect},
        {"money", RectOf<MoneyIndicatorController>()},          {"settings", RectOf<SettingsButtonController>()},
        {"quests", RectOf<DailyQuestsButtonController>()},      {"progress", RectOf<LevelProgressIndicatorView>()},
        {"leaderboard", RectOf<LeaderboardButtonController>()},
    };
    const float gap = ItemGap * Canvas::ScaleFactor();
    for (const auto& [name, rect] : items) {
        for (const auto& [other, otherRect] : items) {
            if (name < other) {
                // A negative inset widens each rectangle by half the gap, so two that are closer
                // than the gap overlap. With a gap of 6, items at 0 to 10 and 14 to 24 grow to -3
                // to 13 and 11 to 27 and fail; starting the second at 18 would pass.
                EXPECT_FALSE(Overlap(rect.Inset(-gap / 2), otherRect.Inset(-gap / 2)))
                    << name << " at " << Describe(rect) << " and " << other << " at " << Describe(otherRect);
            }
        }
    }
}

TEST_P(MergeScreen, EachUpgradesIconAndTitleKeepApartOnItsButton) {
    PlayerData::SetPlayerMoney(100'000);  // Only what can be bought can be pressed.
    LaunchToMerge();
    const ScreenContents screen = ScreenContents::Read();
    const float gap = ItemGap * Canvas::ScaleFactor();
    // The name of the button's object and the title written on it; the title must match the text
    // on the screen exactly.
    const std::pair<const char*, const char*> buttons[] = {
        {"UpgradePower", "POWER"}, {"UpgradeFireRate", "FIRE RATE"}, {"UpgradeNewSlot", "NEW SLOT"}};
    for (const auto& [name, title] : buttons) {
        const ScreenContents::Pressable* button = screen.FindPressable(name);
        ASSERT_TRUE(button) << name;
        const auto label = std::find_if(screen.texts.begin(), screen.texts.end(),
                                        [&](const ScreenContents::Label& text) { return text.text == title; });
        ASSERT_NE(label, screen.texts.end()) << title;
        const Rect icon = RectTransform::WorldRectOf(*button->object->Find("Surface/Thumbnail"));
        EXPECT_FALSE(Overlap(icon.Inset(-gap / 2), label->rect.Inset(-gap / 2)))
            << title << " at " << Describe(label->rect) << " and its icon at " << Describe(icon);
        // Keeping clear of the icon is not enough: the title could do so by running off the
        // button.
        EXPECT_TRUE(button->rect.Contains(label->rect.min) && button->rect.Contains(label->rect.max)) << title;
    }
}

TEST_P(MergeScreen, TheIdleHandPointsAtTheNewPieceWithoutHidingIt) {
    Saved::Write("QuestTutorialCompleted", true);
    PlayerData::SetPlayerMoney(100'000);
    PlayerData::SetPurchasedMergeItemCount(70);  // A long price.
    // With no pieces there is nothing to merge or fit, so buying is the only move left for the
    // hand to show.
    LaunchToMerge({});
    const auto hand = MergeAreaController::Instance()->Object().Find("IdleHand");
    ASSERT_TRUE(StepUntil([&] { return hand->IsActive(); }));

    const ScreenContents screen = ScreenContents::Read();
    const ScreenContents::Pressable& button = *screen.FindPressable("BuyPiece");
    EXPECT_TRUE(button.rect.Contains(Vec2{hand->Position()}));
    const auto picture = hand->Find("Motion/Picture");
    // The hand moves and turns, so its corners are worked out again for every frame. The texts
    // were read once before the loop and are taken to stay where they are.
    for (int frame = 0; frame < 90; ++frame, Step()) {
        const Quad covered = CornersOf(*picture);
        for (const auto& text : screen.texts) {
            // Only texts on the buy button matter; the hand may pass over others.
            if (Overlap(text.rect, button.rect)) {
                ASSERT_FALSE(Overlap(covered, text.rect)) << "the hand covers " << text.text << " at frame " << frame;
            }
        }
    }
}

TEST_P(MergeScreen, EveryPartLabelStandsClearOfTheGunAndOfTheOthersOnTheLid) {
    // A charm is equipped as well, yet the labels counted below must still be exactly five.
    PlayerData::SetEquippedCharmId(2);
    LaunchToMerge();
    GunPreviewBehaviour& preview = *MergeAreaController::Instance()->Preview();
    const Rect board = BoardRect();
    for (const WeaponTypes type : EnumValues<WeaponTypes>()) {
        if (type == WeaponTypes::None) continue;
        // This changes the gun on preview, which is why PreviewGun is asked for again after it and
        // no reference to the gun is kept.
        PlayerData::SetEquippedWeaponType(type);
        for (int level = 1; level <= 12; ++level) {
            preview.PreviewGun()->SetWeaponPartLevels({level, level, level, level, level, 0});
            preview.UpdateCurrentGunPreview();
            // A few frames pass so that the guns, parts and labels are measured in their new
            // places.
            Step(3);

            const auto triangles = GunTriangles();
            std::vector<std::pair<std::string, Rect>> labels;
            for (const auto& part : preview.PreviewGun()->Object().GetAllInChildren<WeaponPartBehaviour>()) {
                // A part without a level indicator has no label to check.
                if (!part->LevelIndicator()) continue;
                labels.emplace_back(part->Object().Name(),
                                    RectTransform::WorldRectOf(*part->LevelIndicator()->Object().Find("Rim")));
            }
            const auto where = [&](const std::string& name) {
                return fmt::format("{} of {} at level {}", name, EnumName(type), level);
            };
            // Without this count a missing label would go unnoticed, as the loops below check only
            // those that were found.
            ASSERT_EQ(labels.size(), 5u) << where("the labels");
            for (const auto& [name, rect] : labels) {
                EXPECT_TRUE(board.Contains(rect.min) && board.Contains(rect.max)) << where(name);
                for (const auto& [other, otherRect] : labels) {
                    // The name keeps a label from being compared with itself, so the parts of a
                    // gun need different names for every pair to be checked.
                    EXPECT_TRUE(name == other || !Overlap(rect, otherRect)) << where(name) << " covers " << other;
                }
                const auto covered = std::find_if(triangles.begin(), triangles.end(),
                                                  [&](const auto& triangle) { return Covers(triangle.second, rect); });
                // The message is put together only on failure, when covered points at a real
                // triangle; otherwise it is the end of the list and must not be read.
                EXPECT_EQ(covered, triangles.end()) << where(name) << " covers " << covered->first;
            }
        }
    }
}

// 600 by 1000 lies between the 9:16 and 3:4 screens, at 0.6 wide for each unit of height.
INSTANTIATE_TEST_SUITE_P(Screens, MergeScreen,
                         testing::Values(Vec2{540, 1260}, Vec2{400, 1000}, Vec2{540, 960}, Vec2{600, 1000},
                                         Vec2{768, 1024}));

}  // namespace
}  // namespace game
