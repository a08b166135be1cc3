/*
 * Takes the chapters of quests through progress, claiming, saving and loading. MissionTracker
 * turns game events into mission progress, MissionController keeps the current chapter and its
 * quests, and the popup claims them. A claim has two moments: the tap, after which the popup shows
 * it as claimed, and the later arrival of the coins, when money and analytics change. Several
 * tests close, reopen or restart between the two. Saved values are written before the launch that
 * should read them.
 */
#include "engine/scene/screen.h"
#include "engine/ui/screen_contents.h"
#include "framework/saved/saved.h"
#include "game/combat/abilities/weapon_ability_behaviour.h"
#include "game/combat/enemies/enemy_behaviour.h"
#include "game/combat/gun/gun_behaviour.h"
#include "game/merge/grid/merge_area_controller.h"
#include "game/meta/pets/pet_controller.h"
#include "game/meta/quests/mission_controller.h"
#include "game/meta/quests/mission_tracker.h"
#include "game/meta/quests/screens/daily_quest_popup_controller.h"
#include "game/runner/level/level_behaviour.h"
#include "game/runner/player/player_behaviour.h"
#include "game/shell/state/asset_controller.h"
#include "game/shell/state/player_data.h"
#include "tests/support/game_analytics.h"
#include "tests/support/game_shell_fixture.h"

namespace game {
namespace {

using testing::ElementsAre;

constexpr int Chapters = 12;
constexpr int LoginQuestPay = 50;
constexpr int FirstChapterPay = 500;  ///< With its quests.

class QuestsTest : public ShellTest {
protected:
    QuestsTest() { SkipLevels(2); }

    static MissionController& Quests() { return *MissionController::Instance(); }
    static int Chapter() { return MissionController::CurrentGroupMissionIndex(); }
    static std::string SavedQuests() { return Saved::Read<std::string>("GroupMissionsPersistent"); }
    // Only claims are kept. TakeAnalytics is also called with its result dropped, to put earlier
    // events aside before a claim.
    std::vector<std::string> ClaimEvents() {
        std::vector<std::string> claims = TakeAnalytics(DataFolder());
        std::erase_if(claims, [](const std::string& event) { return !event.ends_with(":Claimed"); });
        return claims;
    }

    // Waits only 0.35 seconds, short enough that the coins of a claim just made are still under
    // way when the popup opens again.
    void Reopen() {
        Press("Close");
        StepSeconds(0.35);
        Press("Quests");
    }
    /// The lowest button that can be pressed, which is the chapter's once that is finished.
    void TapClaim() {
        ASSERT_TRUE(StepUntil([] { return CanPress("Claim"); }));
        driver->Tap("Claim");
    }
};

TEST_F(QuestsTest, ProgressStopsAtTheGoalIsAnnouncedOnceAndSurvivesARestart) {
    LaunchToLevel();
    // Two of three levels, so this quest stays open, while the second merge below comes after its
    // quest is full: the saved progression must stay at 1.
    Quests().HandleSingleMission(MissionType::Complete3Level, 2);
    MergeAreaController::ItemsMerged.Raise(2);
    MergeAreaController::ItemsMerged.Raise(2);
    StepSeconds(1);
    EXPECT_TRUE(Shows("Merge two pieces"));
    EXPECT_EQ(Logged("Mission complete"), 1) << "the login finishes silently";
    StepSeconds(2);
    EXPECT_FALSE(Shows("Merge two pieces"));
    EXPECT_EQ(SavedQuests(),
              R"({"Login":{"progression":1,"isClaimed":false},"MergeParts1Time":{"progression":1,"isClaimed":false},)"
              R"("ReachToEnd1Time":{"progression":0,"isClaimed":false},)"
              R"("Complete3Level":{"progression":2,"isClaimed":false}})");

    Restart();
    LaunchToLevel();
    Press("Quests");
    // The level quest stands at 2 of 3, and 2 of the chapter's 4 quests, login and merge, are
    // finished.
    EXPECT_TRUE(Shows("2/3"));
    EXPECT_TRUE(Shows("2/4"));
}

TEST_F(QuestsTest, TheButtonsShowFromTheThirdLevelAndOnlyBetweenRuns) {
    // Replaces the constructor's 2. The run played below completes the second level, and the
    // buttons appear for the third.
    SkipLevels(1);
    LaunchToLevel();
    EXPECT_FALSE(CanPress("Quests") || CanPress("Leaderboard"));
    Press("Start");
    Press("EndLevel");
    Press("NoThanks");
    ASSERT_TRUE(StepUntil([] { return CanPress("Quests") && CanPress("Leaderboard"); }));
    EXPECT_EQ(Quests().GetQuestState(MissionType::Complete3Level)->progression, 1);
    Press("Start");
    EXPECT_FALSE(CanPress("Quests") || CanPress("Leaderboard"));
}

TEST_F(QuestsTest, TheTutorialLeadsToAClaimThatStaysClaimedThoughThePopupClosesMidFlight) {
    LaunchToLevel();
    TakeAnalytics(DataFolder());
    const int money = PlayerData::PlayerMoney();
    // Opening the popup moves the hint from step 0 to step 1, and the tap on Claim ends the
    // tutorial without waiting for the coins.
    EXPECT_TRUE(Quests().IsTutorialHintShown(0));
    Press("Quests");
    EXPECT_TRUE(Quests().IsTutorialHintShown(1));
    TapClaim();
    EXPECT_TRUE(MissionController::QuestTutorialCompleted());

    Reopen();
    EXPECT_EQ(PlayerData::PlayerMoney(), money) << "the coins are still under way";
    EXPECT_TRUE(Shows("CLAIMED"));
    EXPECT_FALSE(CanPress("Claim")) << "the login quest, the only finished one, is pending";
    // Outlasts the flight of the coins, which began before the popup was closed and must still end
    // in one payment.
    StepSeconds(2);
    Press("Close");
    StepSeconds(1);
    EXPECT_EQ(PlayerData::PlayerMoney(), money + LoginQuestPay);
    EXPECT_FALSE(Quests().CanClaimAnyReward());
    EXPECT_FALSE(Shows("!"));
    EXPECT_THAT(ClaimEvents(), ElementsAre("product design Chapter1:Quest:Login:Claimed"));
    EXPECT_EQ(Logged("Quest already claimed"), 0);
}

TEST_F(QuestsTest, AClaimCutShortByAQuitIsNeitherPaidNorReportedAndCanBeMadeAgain) {
    LaunchToLevel();
    const int money = PlayerData::PlayerMoney();
    Press("Quests");
    TapClaim();
    // Quits between the tap and the landing, so the claim was not saved and the quest is open
    // again after the launch.
    Restart();
    EXPECT_THAT(ClaimEvents(), ElementsAre());
    LaunchToLevel();
    EXPECT_EQ(PlayerData::PlayerMoney(), money);
    Press("Quests");
    TapClaim();
    StepSeconds(2);
    EXPECT_EQ(PlayerData::PlayerMoney(), money + LoginQuestPay);
    EXPECT_THAT(ClaimEvents(), ElementsAre("product design Chapter1:Quest:Login:Claimed"));
}

TEST_F(QuestsTest, AChapterReopenedMidFlightShowsItsClaimAndPaysAllOfItOnce) {
    LaunchToLevel();
    Quests().FinishCurrentGroup();
    TakeAnalytics(DataFolder());
    const int money = PlayerData::PlayerMoney();
    Press("Quests");
    // All quests are finished, so the lowest button is the chapter's. It also claims the four
    // quests: 500 in all, of which 50 are for the login, with one event for each quest.
    TapClaim();
    Reopen();
    EXPECT_FALSE(CanPress("Claim")) << "neither the chapter nor its quests are offered again";
    Press("Close");
    StepSeconds(3);
    EXPECT_EQ(PlayerData::PlayerMoney(), money + FirstChapterPay);
    EXPECT_EQ(Chapter(), 2);
    // The flag belongs to the current chapter, so moving on to chapter 2 has to clear it.
    EXPECT_FALSE(MissionController::IsCurrentGroupRewardClaimed());
    EXPECT_EQ(ClaimEvents().size(), 4) << "one for each quest";

    Restart();
    LaunchToLevel();
    EXPECT_EQ(Chapter(), 2);
    EXPECT_EQ(PlayerData::PlayerMoney(), money + FirstChapterPay);
}

TEST_F(QuestsTest, EveryChapterIsClaimedByPointerAndNothingComesAfterTheLast) {
    LaunchToLevel();
    for (int chapter = 1; chapter <= Chapters; ++chapter) {
        SCOPED_TRACE(chapter);
        Quests().FinishCurrentGroup();
        Press("Quests");
        TapClaim();
        ASSERT_TRUE(StepUntil([&] { return Chapter() == chapter + 1; }));
        StepSeconds(1);
        driver->Tap("Continue");  // An item is announced.
        EXPECT_FALSE(CanPress("Claim"));
        Press("Close");
        StepSeconds(0.5);
    }
    EXPECT_EQ(Logged("Cannot find"), 0) << "each reward could be given";
    EXPECT_FALSE(Shows("!"));

    // Even with unreadable quests the chapter number, saved apart from them, still says that all
    // are done.
    Saved::Write("GroupMissionsPersistent", "lost");
    Restart();
    LaunchToLevel();
    Press("Quests");
    EXPECT_TRUE(Shows("ALL DONE!"));
    EXPECT_FALSE(CanPress("Claim"));
}

TEST_F(QuestsTest, NoTextOnThePopupComesNearAClaimButtonThatItIsNotOn) {
    constexpr float Gap = 8;  ///< Canvas units.
    LaunchToLevel();
    Press("Quests");
    StepSeconds(1);
    const SceneObject& popup = World::Find<DailyQuestPopupView>()->Object();
    for (const Vec2& size : {Vec2{400, 1000}, Vec2{540, 1260}, Vec2{540, 960}, Vec2{768, 1024}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        Screen::SetSize(size);
        Step(2);
        std::vector<Rect> buttons;
        for (const auto& button : popup.GetAllInChildren<Button>()) {
            if (button->Object().Name() == "Claim") buttons.push_back(RectTransform::WorldRectOf(button->Object()));
        }
        // Guards the loops below, which would pass without a single button.
        ASSERT_EQ(buttons.size(), 5u) << "four quests and the chapter";
        // Gap is in canvas units and the rectangles in pixels: at a scale of 0.5, 8 units are 4
        // pixels.
        const float gap = Gap * Canvas::ScaleFactor();
        for (const ScreenContents::Label& text : ScreenContents::Read().texts) {
            for (const Rect& button : buttons) {
                // Hidden text does not matter, and a text centred on a button is its own label; it
                // is still checked against the other buttons.
                if (text.covered || button.Contains(text.rect.Center())) continue;
                EXPECT_TRUE(text.rect.Inset(-gap).Intersection(button).IsEmpty())
                    << text.text << " comes near a button";
            }
        }
    }
}

TEST_F(QuestsTest, SavedQuestsThatDoNotFitStartTheCurrentChapterAfresh) {
    // Malformed text, a wrong root, an empty object, an unknown quest and sets that lack quests of
    // chapter 3.
    for (const char* saved : {"{broken", "[1]", "{}", R"({"Gone":{"progression":1}})",
                              R"({"Defeat5Enemy":{"progression":5}})", R"({"Complete50Level":{"progression":50}})"}) {
        SCOPED_TRACE(saved);
        Restart();
        // Written between Restart and Launch so that the launch loads them. The claimed flag is
        // set on purpose: starting afresh must clear it.
        Saved::Write("CurrentGroupMissionIndex", 3);
        Saved::Write("IsCurrentGroupRewardClaimed", 1);
        Saved::Write("GroupMissionsPersistent", saved);
        Launch();
        EXPECT_EQ(Quests().GetCurrentGroupMissions().size(), 4);
        EXPECT_EQ(Quests().GetQuestState(MissionType::Defeat5Enemy).value().progression, 0);
        EXPECT_FALSE(MissionController::IsCurrentGroupRewardClaimed());
    }
}

TEST_F(QuestsTest, APlayerWithEveryPetIsNotAskedForAnother) {
    // Get1Pet belongs to the chapter after this one, activated below once every pet is owned; no
    // later unlock could finish it, so ownership has to count.
    Saved::Write("CurrentGroupMissionIndex", 4);
    LaunchToLevel();
    for (const auto& pet : PetController::Instance()->Pets()) PetController::Instance()->UnlockPet(pet->PetId);
    Quests().ActivateNextGroupMissions();
    EXPECT_TRUE(Quests().CanClaimMissionReward(*Quests().GetMission(MissionType::Get1Pet)));

    Restart();
    // The same chapter now comes from the loading path, which starts it afresh and must look at
    // the owned pets as well.
    Saved::Write("GroupMissionsPersistent", "{broken");
    LaunchToLevel();
    EXPECT_TRUE(Quests().CanClaimMissionReward(*Quests().GetMission(MissionType::Get1Pet))) << "when started afresh";
}

TEST_F(QuestsTest, TheTrackerCountsEachHappeningForItsCategories) {
    PlayerData::SetPlayerMoney(1000);
    LaunchToLevel();
    std::string heard;
    World::Find<MissionTracker>()->MissionProgressed.Subscribe(
        this, [&](MissionCategory category, MissionType kind, float amount) {
            // Reports with a specific type are noted by it, the general ones by category, each
            // with its amount.
            heard += fmt::format("{} {};", kind == MissionType::Default ? EnumName(category) : EnumName(kind), amount);
        });
    const Ref<GunBehaviour> gun = AssetController::Instance()->GetWeapon(WeaponTypes::UZI);
    const auto land = [&](std::vector<AbilityType> types) {
        for (const AbilityType type : types) GunBehaviour::AbilityActivated.Raise(*gun, *MakeAbility(type));
    };
    using enum AbilityType;
    constexpr auto Finish = LevelBehaviour::LevelCompletionTypes::ReachingEndReward;
    // The cases run in order on one launch. Expected strings hold the reports in order; an empty
    // one means silence, as for a sum of 0, a fourth star or charm 0. A merge to 12 also reports
    // its own quest, one to 13 does not.
    const std::vector<std::pair<std::function<void()>, std::string>> cases{
        {[] { PlayerData::AddMoney(-150); }, "MoneySpend 150;"},
        {[] { PlayerData::AddMoney(40); }, "MoneyEarn 40;"},
        {[] { PlayerData::AddMoney(0); }, ""},
        {[] { EnemyBehaviour::EnemyDied.Raise(false); }, "DefeatEnemy 1;"},
        {[] { EnemyBehaviour::EnemyDied.Raise(true); }, "DefeatArmoredEnemy 1;DefeatEnemy 1;"},
        {[] { PlayerBehaviour::AbilitySelected.Raise(Fire, 3); }, "SkillTo3Star 1;"},
        {[] { PlayerBehaviour::AbilitySelected.Raise(Fire, 4); }, ""},
        {[] { MergeAreaController::ItemsMerged.Raise(12); }, "MergeParts 1;UpgradeGunPartToLv12 1;"},
        {[] { MergeAreaController::ItemsMerged.Raise(13); }, "MergeParts 1;"},
        {[] { PlayerData::SetEquippedCharmId(2); }, "EquipCharm 1;"},
        {[] { PlayerData::SetEquippedCharmId(0); }, ""},
        {[] { PetController::Instance()->UnlockPet(1); }, "GetPet 1;"},
        {[&] {
             // Fire and Ice are two kinds; neither the repeated Fire nor Default adds a third.
             land({Fire, AbilityType::Default, Ice, Fire});
         },
         ""},
        {[&] {
             land({Laser, Fire, Ice});
         },
         "Use3DifferentAbilities 1;"},
        {[] { LevelBehaviour::Completed.Raise(true, Finish); }, "ReachToEnd 1;CompleteLevel 1;"},
        {[&] { land({Laser}); }, ""},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        heard.clear();
        cases[i].first();
        EXPECT_EQ(heard, cases[i].second) << "case " << i;
    }
}

}  // namespace
}  // namespace game
