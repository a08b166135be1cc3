/*
 * Plays a run with a tripled gun and measures, frame by frame, the screen boxes of wheels, badges
 * and floating names to see that they stay apart. StartWithThreeGuns brings the game to that
 * state, Land raises the ability event on a chosen gun, and OverlapsDuring steps the game and
 * collects the clashes among the boxes that Labels gathers. The tests about names first stop the
 * wheels and wait two seconds, so that what they then see comes from their own calls.
 */
#include <set>

#include "engine/render/camera.h"
#include "engine/scene/screen.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/text/text.h"
#include "framework/services/floating_text.h"
#include "game/combat/abilities/weapon_ability_behaviour.h"
#include "game/combat/cards/active_skill_indicator_view.h"
#include "game/combat/gun/gun_behaviour.h"
#include "game/combat/roulette/weapon_ability_roulette_behaviour.h"
#include "game/runner/gates/gate_effects.h"
#include "game/runner/player/player_behaviour.h"
#include "game/shell/state/runner_config.h"
#include "tests/support/game_empty_lane_fixture.h"
#include "tests/support/game_framing.h"

namespace game {
namespace {

using enum AbilityType;

/// Two or three guns side by side, each with its wheel, badge and names.
class ManyGunsTest : public EmptyLaneTest {
protected:
    // The weapon the player holds comes first and its clones follow, so a tripled gun gives 1 + 2
    // = 3 entries. The list is a snapshot: call this again after the set of guns changes.
    static std::vector<Ref<GunBehaviour>> Guns() {
        std::vector<Ref<GunBehaviour>> guns = Player().CloneWeapons();
        guns.insert(guns.begin(), Player().CurrentWeapon());
        return guns;
    }

    // The fatal assertion at the end returns from this helper only; the calling test still runs on
    // after it.
    void StartWithThreeGuns() {
        LaunchAfter(5);
        StartRun();
        Press("Card0");
        RunnerConfig::ActivateTripleShoot();
        ASSERT_EQ(Guns().size(), 3u);
    }

    /// What the HUD shows over the run, in screen pixels: each visible badge with its title, and each floating text.
    static std::vector<std::pair<std::string, Rect>> Labels() {
        std::vector<std::pair<std::string, Rect>> labels;
        for (const auto& badge : World::FindAll<ActiveSkillIndicatorElement>()) {
            Rect rect = RectTransform::WorldRectOf(badge->Object());
            // A title may stick out beyond its badge, so the box grows to the union of both: a
            // badge from x 10 to 50 with a title from 5 to 60 counts as 5 to 60.
            for (const auto& text : badge->Object().GetAllInChildren<Text>()) {
                const Rect own = RectTransform::WorldRectOf(text->Object());
                rect = {glm::min(rect.min, own.min), glm::max(rect.max, own.max)};
            }
            labels.emplace_back("badge", rect);
        }
        for (const auto& floating : World::FindAll<FloatingTextBehaviour>()) {
            for (const auto& text : floating->Object().GetAllInChildren<Text>()) {
                // A floating text can exist with an alpha of zero; counting it would report
                // clashes that no player can see.
                if (text->Alpha() > 0) labels.emplace_back(text->GetText(), RectTransform::WorldRectOf(text->Object()));
            }
        }
        return labels;
    }

    /// Steps frame by frame and names each pair of labels that overlap on the way; `look` sees every frame's labels.
    std::set<std::string> OverlapsDuring(
        double seconds, const std::function<void(const std::vector<std::pair<std::string, Rect>>&)>& look = {}) {
        std::set<std::string> overlaps;
        // Time is counted in sixtieths of a second: 0.3 seconds gives 18 steps and 3 seconds gives
        // 180.
        for (int frame = 0; frame < int(seconds * 60); ++frame) {
            Step();
            const auto labels = Labels();
            // The default argument is an empty function, and calling that would throw, hence the
            // test.
            if (look) look(labels);
            for (std::size_t index = 0; index < labels.size(); ++index) {
                // Starting after `index` compares each pair once and never a label with itself.
                // The set then keeps one entry for a pair of names, however many frames they
                // clash.
                for (std::size_t other = index + 1; other < labels.size(); ++other) {
                    if (framing::Overlap(labels[index].second, labels[other].second)) {
                        overlaps.insert(labels[index].first + " and " + labels[other].first);
                    }
                }
            }
        }
        return overlaps;
    }

    // Raises the event directly instead of waiting for a wheel, so the test decides which gun gets
    // which ability and in which frame.
    static void Land(GunBehaviour& gun, AbilityType type) {
        GunBehaviour::AbilityActivated.Raise(gun, *MakeAbility(type));
    }
};

TEST_F(ManyGunsTest, EveryGunShowsItsWheelApartFromTheOthersAndInFrontOfTheGuns) {
    StartWithThreeGuns();
    StepSeconds(0.5);
    const Camera& camera = *Camera::Main();
    const std::vector<Ref<GunBehaviour>> guns = Guns();
    std::vector<Bounds> wheels;
    for (const auto& gun : guns) wheels.push_back(framing::PictureBox(gun->AbilityRoulette()->Object(), camera));

    for (std::size_t index = 0; index < wheels.size(); ++index) {
        SCOPED_TRACE(index);
        const Rect wheel{Vec2{wheels[index].min}, Vec2{wheels[index].max}};
        EXPECT_TRUE(framing::Within(wheel, framing::WholePicture(camera)));
        for (std::size_t other = index + 1; other < wheels.size(); ++other) {
            EXPECT_FALSE(framing::Overlap(wheel, {Vec2{wheels[other].min}, Vec2{wheels[other].max}})) << other;
        }
        // The boxes hold depth in z, and smaller is nearer. The far side of each wheel has to lie
        // before the near side of every gun's pose, not only that of its own gun.
        for (const auto& gun : guns) {
            EXPECT_LT(wheels[index].max.z, framing::PictureBox(*gun->Object().Find("Pose"), camera).min.z);
        }
    }
}

TEST_F(ManyGunsTest, NamesFromSeveralGunsFloatOnceAndOneAtATimeClearOfTheBadges) {
    StartWithThreeGuns();
    for (const auto& gun : Guns()) gun->AbilityRoulette()->ToggleSpin(false);
    StepSeconds(2);  // The name of the ability picked at the start has gone.
    const Ref<GunBehaviour> right = Player().CurrentWeapon();
    const Ref<GunBehaviour> left = Player().CloneWeapons().front();
    int rocketFrames = 0;
    const auto countRocket = [&](const auto& labels) {
        // Two Rocket names in one frame add 2 here, so a name for each gun would drive the total
        // up towards the limit of 70 checked below.
        rocketFrames += int(std::ranges::count(labels, "Rocket", &std::pair<std::string, Rect>::first));
    };

    Land(*right, Rocket);
    Land(*left, Rocket);
    // Only 18 frames pass before the next two abilities land, fewer than the 30 that Rocket must
    // exceed, so the later names arrive before it is done.
    std::set<std::string> overlaps = OverlapsDuring(0.3, countRocket);
    Land(*left, Fire);
    Land(*right, Ice);
    overlaps.merge(OverlapsDuring(3, countRocket));
    EXPECT_THAT(overlaps, testing::IsEmpty());
    EXPECT_GT(rocketFrames, 30);
    EXPECT_LT(rocketFrames, 70) << "one name for both guns";
}

TEST_F(ManyGunsTest, AGateBonusAndANameTakenTogetherStayApartAndOffTheBadges) {
    StartWithThreeGuns();
    for (const auto& gun : Guns()) gun->AbilityRoulette()->ToggleSpin(false);
    StepSeconds(2);
    const Ref<GunBehaviour> left = Player().CloneWeapons().front();
    const auto takeGate = [&] { ApplyGateEffect(GateType::Power, 4.1f, left->Object().Position()); };

    std::set<std::string> shown;
    const auto onScreen = [&](const auto& labels) {
        for (const auto& [text, rect] : labels) {
            // A label counts as shown only when its whole box is inside the screen.
            if (framing::Within(rect, {Vec2{0}, Screen::Size()})) shown.insert(text);
        }
    };

    takeGate();
    Land(*left, Ice);
    EXPECT_THAT(OverlapsDuring(2, onScreen), testing::IsEmpty()) << "a bonus, then a name";
    EXPECT_THAT(shown, testing::IsSupersetOf({"+4.1 POWER!", "Ice"}));
    // Without this, the bonus seen in the first half would satisfy the second check too.
    shown.clear();
    Land(*left, Fire);
    Step();  // The name floats from the next frame.
    takeGate();
    EXPECT_THAT(OverlapsDuring(2, onScreen), testing::IsEmpty()) << "a name, then a bonus";
    EXPECT_THAT(shown, testing::IsSupersetOf({"+4.1 POWER!", "Fire"}));
}

}  // namespace
}  // namespace game
