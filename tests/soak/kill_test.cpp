// A kill can do no harm if the file always holds a whole transaction, and every transaction balances. The game, in a
// process of its own, audits each of its transactions until it is killed; then the file is compared with the last two.
// Each life is planned to end at one kind of moment, and must: as it starts, at a random commit, on a finish's prize
// popup, on the fever offer, on the end panel, or right after a ticket is spent. A life killed on a prize popup or the
// fever offer must leave its level counted.
#include <sys/mman.h>

#include <csignal>
#include <ctime>
#include <filesystem>
#include <map>

#include "engine/core/random.h"
#include "engine/ui/screen_contents.h"
#include "game/combat/cards/ability_unlock_popup_view_controller.h"
#include "game/monetisation/offers/popups/fever_offer_popup_controller.h"
#include "game/runner/ending/end_blocks.h"
#include "game/runner/level/end_prize.h"
#include "game/runner/level/level_behaviour.h"
#include "game/runner/player/player_behaviour.h"
#include "game/runner/player/runner_movement_behaviour.h"
#include "game/shell/flow/scene_controller.h"
#include "game/shell/level_end/game_over_panel_controller.h"
#include "game/shell/level_end/multiplier_money_element.h"
#include "game/shell/state/player_data.h"
#include "game/shell/unlocks/new_weapon_popup_controller.h"
#include "tests/soak/audit.h"
#include "tests/soak/soak_fixture.h"
#include "tests/soak/watched_settings.h"
#include "tools/playtest/bot/lane_choice.h"
#include "tools/playtest/bot/random_play.h"

namespace game {
namespace {

constexpr int LivesPerSave = 20;
constexpr int HoursBetweenLives = 13;  // So that rewards by the calendar come due in some lives and not in others.
constexpr int MostCommitsInALife = 60;
constexpr int MostCommitsAwaitingAMoment = 5000;
constexpr int GesturesPerLevel = 60;
constexpr int TicketsOfTheRich = 40;
constexpr int PanelFrames = 240;       // Of the end panel, from its opening to well after its last coin.
constexpr int PrizePopupFrames = 60;   // Of the ability's and the gun's popups together, or of the fever offer.
constexpr int FeverFromLevel = 2;      // Completed levels.
constexpr float BlockApproach = 2;     // How far before the last row of blocks the runner is put.
constexpr int FramesBetweenLooks = 4;  // For the claim button.

// In microseconds.
constexpr int StartUpTime = 30'000;
constexpr int CommitTime = 200;
constexpr int PlayTime = 50'000;

/// When a life ends.
ENGINE_ENUM(Death, AtStartUp, AtACommit, OnAPrizePopup, OnTheFeverOffer, OnTheEndPanel, AfterATicket);

/// In memory that outlasts the killed process.
struct Testimony {
    std::size_t committed;
    std::size_t committing;
    int transactions;
    Death planned;  ///< For the last life, as far as its save allows.
    Death death;    ///< That the last life met.
    int levels;     ///< That the save must hold after the last life, or -1 for any.
};

/// Lives by turns, so that the first ten meet every kind. Long runs are for dying at a commit in the middle of one.
Death Plan(int life) {
    if (life % 10 == 9) return Death::AtStartUp;
    if (life % 4 == 0) return Death::AtACommit;
    return Death(int(Death::OnAPrizePopup) + (life + life / 4) % 4);
}

/// A save that has nothing left to win, or no ticket to spend, cannot meet those moments.
Death Reachable(Death plan) {
    if (plan == Death::OnAPrizePopup && AbilitiesLeftToWin().empty()) return Death::OnTheEndPanel;
    const bool hasTickets = PlayerData::SkipAdsCount() > 0 || PlayerData::PermanentSkipAdEnabled();
    if (plan == Death::AfterATicket && !hasTickets) return Death::OnTheEndPanel;
    return plan;
}

bool ShowsPrizePopup() {
    return World::Find<AbilityUnlockPopupView>() || World::Find<NewWeaponPopupView>();
}

/// Whether the screen of that death shows, one that comes between the end of a run and its end panel.
bool ShowsPopupOf(Death death) {
    if (death == Death::OnAPrizePopup) return ShowsPrizePopup();
    return death == Death::OnTheFeverOffer && World::Find<FeverOfferPopupView>();
}

/// Puts the runner, without a shot, just before the last row of end blocks, where a block makes the fever offer.
void RunIntoTheLastBlocks(PlayerBehaviour& runner) {
    const auto rows = SceneController::LevelRoot()->GetAllInChildren<BreakableGroupBehaviour>();
    if (rows.empty()) return;
    runner.ToggleShooting(false);
    runner.Object().SetPosition({1.3f, 0, rows.back()->Object().Position().z - BlockApproach});
}

std::size_t Fingerprint(const Save& save) {
    std::size_t hash = 0;
    for (const auto& [key, value] : save) {
        hash = hash * 31 + (std::hash<std::string>{}(key) ^ std::hash<Save::mapped_type>{}(value));
    }
    return hash;
}

void KillSelfWithin(int microseconds, RandomGenerator& dice) {
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    const itimerspec delay{.it_value = {.tv_nsec = dice.Range(1, microseconds) * 1000L}};
    timer_t timer{};
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &delay, nullptr) != 0) abort();
}

class KillDeathTest : public SoakTest {
protected:
    ~KillDeathTest() override { munmap(testimony, sizeof(Testimony)); }

    /// Plays until it is killed, or exits at the first thing that is wrong.
    void Live(int life) {
        RandomGenerator dice(life);
        Death death = testimony->planned = Plan(life);
        if (death == Death::AtStartUp) KillSelfWithin(StartUpTime, dice);
        Launch(life);
        Calendar::Shift(TimeSpan::FromHours(life * HoursBetweenLives));
        CutRunsShort(death == Death::AtACommit ? 60 : 1);

        if (death != Death::AtACommit) ClaimOnEndPanels();

        Holdings holdings = Holdings::Read();
        bool isInRun = false;
        int levelsAtStart = 0;
        bool isAtTheBlocks = false;
        LevelBehaviour::Started.Subscribe(this, [&] {
            isInRun = true;
            levelsAtStart = PlayerData::CompletedLevelCount();
            isAtTheBlocks = false;
        });
        SceneController::LevelInitialized.Subscribe(this, [&] { isInRun = false; });
        // The other deaths wait for their moment, but not for ever.
        int commitsLeft = death == Death::AtACommit ? dice.Range(1, MostCommitsInALife) : MostCommitsAwaitingAMoment;
        // Counted down only while the screen shows, so that the kill finds it there.
        int panelFramesLeft = dice.Range(0, PanelFrames);
        int popupFramesLeft = dice.Range(0, PrizePopupFrames);
        const auto killSoon = [this, &dice](Death moment, bool mayPlayOn = true) {
            testimony->death = moment;
            KillSelfWithin(mayPlayOn && dice.Value() < 0.5f ? PlayTime : CommitTime, dice);
        };
        settings->Committing.Subscribe(this, [&](bool isFlush) {
            const Holdings before = std::exchange(holdings, Holdings::Read());
            const Income income = isInRun ? Income::Run : (isFlush ? Income::Pack : Income::None);
            for (const auto& problems : {Faults(), Audit(before, holdings, income)}) {
                if (problems.empty()) continue;
                fmt::print(stderr, "{}\n", problems.front());
                std::_Exit(EXIT_FAILURE);
            }
            Testify();
            if (--commitsLeft == 0) killSoon(Death::AtACommit);
            if (death == Death::AfterATicket && holdings.tickets < before.tickets) killSoon(death);
        });
        driver->Stepped.Subscribe(this, [&] {
            if (death == Death::OnTheEndPanel && World::Find<GameOverPanelView>() && panelFramesLeft-- == 0) {
                killSoon(death, false);
            }
            if (ShowsPopupOf(death) && popupFramesLeft-- == 0) {
                testimony->levels = levelsAtStart + 1;
                killSoon(death, false);
            }
            // Once the fever offer can come, each run is taken to the blocks as soon as it sets off.
            const Ref<PlayerBehaviour> runner = playtest::CurrentRunner();
            if (death != Death::OnTheFeverOffer || isAtTheBlocks || !runner || !runner->Movement().IsEnabled()) return;
            if (PlayerData::CompletedLevelCount() < FeverFromLevel) return;
            RunIntoTheLastBlocks(*runner);
            isAtTheBlocks = true;
        });

        AwaitLevel();
        death = testimony->planned = Reachable(death);
        for (playtest::RandomPlay randomPlay{*driver, std::uint64_t(life)};; bot->Play(1)) {
            AwaitLevel();
            for (int gesture = 0; life % 2 == 1 && gesture < GesturesPerLevel; ++gesture) randomPlay.Act();
        }
    }

    /// Taps the multiplier's claim as soon as an end panel offers it, which spends a ticket while there are any.
    void ClaimOnEndPanels() {
        driver->Stepped.Subscribe(this, [this] {
            if (driver->Frames() % FramesBetweenLooks != 0 || !World::Find<MultiplierMoneyElement>()) return;
            const ScreenContents screen = ScreenContents::Read();
            if (const ScreenContents::Pressable* claim = screen.FindPressable("WatchClaim")) {
                Input::QueuePress(claim->point);
                Input::QueueRelease(claim->point);
            }
        });
    }

    void Testify() {
        testimony->committed = testimony->committing;
        testimony->committing = Fingerprint(settings->Values());
        ++testimony->transactions;
    }

    /// Reads a copy, so that the next life finds the files just as the kill left them.
    Save ReadSave() {
        const playtest::TemporaryFolder copy;
        std::filesystem::copy(std::filesystem::path{SavePath()}.parent_path(), copy.Path());
        return platform::SaveFile::Read(copy.Path() + "/save.db");
    }

    Testimony* const testimony = static_cast<Testimony*>(
        mmap(nullptr, sizeof(Testimony), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
};

TEST_F(KillDeathTest, NothingIsHalfAppliedOrPaidTwice) {
    const int kills = Extent("KILLS", 12);
    int interruptedCommits = 0;
    std::map<Death, int> deaths;
    for (int life = 0; life < kills; ++life) {
        SCOPED_TRACE(fmt::format("life {}", life));
        // New players by turns poor, and rich enough for whatever random play presses.
        if (life % LivesPerSave == 0) {
            const bool isRich = life / LivesPerSave % 2 == 0;
            PutSave({{"PlayerMoney", isRich ? 30'000 : 0}, {"SkipAdsCount", isRich ? TicketsOfTheRich : 0}});
        }
        testimony->committed = testimony->committing = Fingerprint(ReadSave());
        // Only the start-up's timer kills a life that has not chosen its moment.
        testimony->death = Death::AtStartUp;
        testimony->levels = -1;

        ASSERT_EXIT(Live(life), testing::KilledBySignal(SIGKILL), "");

        const std::size_t found = Fingerprint(ReadSave());
        ASSERT_THAT(found, testing::AnyOf(testimony->committed, testimony->committing));
        interruptedCommits += found != testimony->committing;
        if (testimony->levels >= 0) {
            EXPECT_EQ(std::get<int>(ReadSave().at("CompletedLevelCount")), testimony->levels)
                << "killed on the " << EnumName(testimony->death) << ", the level is lost";
        }
        EXPECT_EQ(EnumName(testimony->death), EnumName(testimony->planned)) << "the moment never came";
        ++deaths[testimony->death];
    }
    for (const Death death : EnumValues<Death>()) EXPECT_GT(deaths[death], 0) << EnumName(death) << " never happened";
    fmt::print(
        "{} kills, {} of them inside a commit: {} at start-up, {} at a commit, {} on a prize popup, {} on the fever "
        "offer, {} on the end panel and {} right after a ticket was spent; {} transactions audited\n",
        kills, interruptedCommits, deaths[Death::AtStartUp], deaths[Death::AtACommit], deaths[Death::OnAPrizePopup],
        deaths[Death::OnTheFeverOffer], deaths[Death::OnTheEndPanel], deaths[Death::AfterATicket],
        testimony->transactions);
}

}  // namespace
}  // namespace game
