/*
 * Compares two snapshots of what the player holds and names the changes that the game's rules do
 * not explain. Holdings::Read gathers a snapshot from the controllers and the saved values, and
 * Audit hands two of them to an Auditor. Its checks for purchases, quests, logins and level pay
 * add up the money, tickets and items that are due. The checks for the prize, tickets and money
 * then read those sums, so the order of the calls matters. An empty list means that no check
 * objected.
 */
#include "tests/soak/audit.h"

#include <numeric>

#include "framework/saved/saved.h"
#include "game/merge/grid/merge_save_controller.h"
#include "game/merge/grid/merge_tutorial.h"
#include "game/merge/upgrades/basic_upgrade.h"
#include "game/merge/upgrades/upgrade_controller.h"
#include "game/meta/collections/charm_controller.h"
#include "game/meta/collections/skin_controller.h"
#include "game/meta/login/login_bonus_controller.h"
#include "game/meta/pets/pet_controller.h"
#include "game/shell/level_end/level_pay.h"
#include "game/shell/state/economy_controller.h"
#include "game/shell/state/player_data.h"
#include "game/shell/state/runner_config.h"

namespace game {
namespace {

void ReadGrid(Holdings& holdings) {
    // A piece that waits for a free slot is the player's as much as one on the grid.
    std::vector<int> entries = MergeSaveController::MergeItemLevelList();
    const std::vector<int> waiting = MergeSaveController::WaitingPieces();
    entries.insert(entries.end(), waiting.begin(), waiting.end());
    for (const int entry : entries) {
        holdings.boxes += entry == MergeSaveController::MysteryBoxEntry;
        holdings.pieces += entry > 0;
        // Counts a piece in pieces of level 1, doubling with each level: 1, 2, 4, 8. Two of level
        // 3 merged into one of level 4 leave the sum at 8, so a merge is not mistaken for a loss.
        if (entry > 0) holdings.piecesWorth += std::exp2(entry - 1);
    }
    holdings.isBoxOwed = Saved::Read<bool>("ShouldGiveMysteryItem");
    for (const WeaponTypes gun : EnumValues<WeaponTypes>()) {
        auto levels = Saved::Read<std::vector<int>>("WeaponPartLevels" + EnumName(gun));
        // Fills up a short or missing list with zeros and cuts off the entries from Charm on, so a
        // charm does not count as a fitted part.
        levels.resize(std::size_t(WeaponPartTypes::Charm));
        holdings.partLevels += std::accumulate(levels.begin(), levels.end(), 0);
    }
}

void ReadUpgrades(Holdings& holdings) {
    // The effects come from where the game reads them, not from the saved levels, so that
    // CheckUpgrades can hold one against the other.
    const std::pair<std::string, float> effects[] = {{"power", RunnerConfig::UpgradedPowerBonus()},
                                                     {"fire_rate", RunnerConfig::UpgradedFireRateBonus()},
                                                     {"new_slot", MergeSaveController::UnlockedSlotCount()}};
    for (const auto& [id, effect] : effects) {
        const int price = UpgradeController::Instance()->Get(id)->Price();
        // An upgrade that was never saved stands at level 1. The price is that of the next level.
        holdings.upgrades[id] = {Saved::Read("upgrade_" + id + "_lvl", 1), price, effect};
    }
    for (const AbilityType ability : EnumValues<AbilityType>()) {
        const int level = PlayerData::GetAbilityUpgradeLevel(ability);
        const int price = EconomyController::Instance()->GetAbilityUpgradePrice(level);
        // An ability has its level for an effect, so the comparison of the two cannot fail for it.
        // Its price still counts.
        holdings.upgrades[EnumName(ability)] = {level, price, float(level)};
    }
}

// A quest without a saved state counts as not claimed.
bool IsClaimed(const Holdings& holdings, MissionType kind) {
    const auto isIt = [kind](const auto& quest) { return quest.first == kind && quest.second.isClaimed; };
    return std::any_of(holdings.quests.begin(), holdings.quests.end(), isIt);
}

// Holds one comparison and keeps references to both snapshots, which must outlive it. Serves for a
// single run, as the sums are not reset.
class Auditor {
public:
    Auditor(const Holdings& before, const Holdings& after) : _before(before), _after(after) {}

    void CheckGrid() {
        if (Gain(&Holdings::piecesBought) != 0) {
            Require(Gain(&Holdings::pieces) > 0, "a bought piece is not on the grid");
            // Charges one piece, at the price that applied before it was bought. Two bought
            // between snapshots would not add up.
            _due -= EconomyController::Instance()->CalculateMergeItemPrice(_before.piecesBought);
        }
        // Fitting a part uses up a piece, so both must happen together. A piece of level 3 that is
        // fitted lowers the worth by 4 as the part levels rise.
        Require((Gain(&Holdings::partLevels) > 0) == (Gain(&Holdings::piecesWorth) < 0),
                "a piece left the grid without a part being fitted, or the reverse");
        Require(Gain(&Holdings::partLevels) >= 0, "a fitted part is gone");
        // The difference of two bools is an int: from owed to not owed is -1.
        const bool isBoxSettled = Gain(&Holdings::isBoxOwed) < 0;
        // At most one box may come, and only as the debt for it is settled. The next line asks for
        // the reverse, that a settled debt brings a box.
        Require(Gain(&Holdings::boxes) <= int{isBoxSettled}, "a box was given and is still owed");
        Require(!isBoxSettled || Gain(&Holdings::boxes) > 0, "an owed box was not given");
        Require(Gain(&Holdings::boxes) >= 0 || Gain(&Holdings::pieces) > 0, "a box went without leaving a piece");
    }

    void CheckUpgrades() {
        for (const auto& [id, after] : _after.upgrades) {
            const Holdings::Upgrade& before = _before.upgrades.at(id);
            Require((after.level != before.level) == (after.effect != before.effect), id + ": level and effect differ");
            // Uses the price from before, which is right for one level at a time: from level 2 to
            // 3 at a price of 50 takes 50 off what is due.
            _due -= (after.level - before.level) * before.nextPrice;
        }
    }

    void CheckQuests() {
        // Without a chapter there are no quests whose claims could be compared.
        if (!_before.chapterData) return;
        const bool isChapterClaimed = Gain(&Holdings::chapter) > 0;
        Require(Gain(&Holdings::chapter) >= 0, "a chapter can be claimed again");
        for (const MissionType kind : _before.chapterData->groupMissions) {
            // Claiming the chapter counts as claiming its quests, so the rewards of those still
            // open fall due along with the chapter's own.
            const bool isClaimed = isChapterClaimed || IsClaimed(_after, kind);
            // A claim must not be undone, or its reward could be had twice.
            Require(isClaimed || !IsClaimed(_before, kind), EnumName(kind) + " can be claimed again");
            const Asset<Mission> quest = MissionController::Instance()->GetMission(kind);
            if (isClaimed && !IsClaimed(_before, kind)) Expect({quest->RewardType, quest->RewardAmount});
        }
        if (isChapterClaimed) Expect(_before.chapterData->reward);
    }

    void CheckLogin() {
        const bool isClaimed = _after.loginDate > _before.loginDate;
        // The day rises by exactly one when the date moves on, and otherwise stays.
        Require(Gain(&Holdings::loginDay) == int{isClaimed}, "the login day and its date differ");
        if (!isClaimed) return;
        Expect(LoginBonusController::GetReward(_after.loginDay));
        if (const auto extra = LoginBonusController::GetCalendarReward(_after.loginDay)) Expect(*extra);
    }

    /// A level's pay is owed from the transaction that counts the level to the one that pays it all. A multiplier on it
    /// spends a ticket in the same transaction whenever there is one to spend, or else an ad that leaves no trace.
    void CheckLevelPay(Income income) {
        const bool isCounted = Gain(&Holdings::levels) > 0;
        Require(Gain(&Holdings::levels) >= 0 && Gain(&Holdings::levels) <= 1,
                "more than one level was counted at once, or one was taken back");
        if (isCounted) {
            Require(_before.payOwed == 0, "the last level's pay was never paid");
            Require(_after.payOwed > 0, "a level was counted without its pay");
        } else if (Gain(&Holdings::payOwed) > 0) {
            const bool isFree = _before.levels == 1;  // The first level's multiplier costs nothing.
            // Holds if there was no ticket to spend, if tickets are endless, or if exactly one was
            // spent.
            const bool isPaidFor = _before.tickets <= 0 || _before.hasEndlessTickets || Gain(&Holdings::tickets) == -1;
            Require(isFree || isPaidFor, "the pay was multiplied without spending the ticket held");
        }
        if (Gain(&Holdings::payOwed) < 0) {
            Require(_after.payOwed == 0, "the pay was paid in part");
            // The whole amount falls due here, for CheckMoney to compare with the money that came
            // in.
            _due += _before.payOwed;
            // Nothing takes money once the level is counted, but a late shot may still earn some.
            const bool isPaid = Gain(&Holdings::money) >= _before.payOwed;
            // CheckMoney lets a run's income pass, so the pay of a level is checked here, and only
            // as a lower bound.
            Require(income != Income::Run || isPaid, fmt::format("{} was paid for the level", Gain(&Holdings::money)));
        }
        if (Gain(&Holdings::tickets) < 0) {
            Require(Gain(&Holdings::tickets) == -1, "more than one ticket was spent at once");
            // A ticket may go as the level is counted, while no pay is owed, or when it raises the
            // pay. With pay owed before and no rise, it bought nothing.
            Require(isCounted || _before.payOwed == 0 || Gain(&Holdings::payOwed) > 0,
                    "a ticket was spent on the end panel for nothing");
        }
    }

    void CheckTickets(Income income) {
        if (income == Income::None) Require(Gain(&Holdings::tickets) <= _ticketsDue, "tickets came from nothing");
    }

    /// The finish's prize comes with its level: in the transaction that counts it, or after a block counted it and an
    /// offer to go on was taken, while its pay is owed.
    void CheckPrize() {
        // A quest, chapter or login reward may itself be an item such as an ability. The rules for
        // the finish's prize do not apply then.
        if (Gain(&Holdings::abilities) == 0 || _isItemDue) return;
        Require(Gain(&Holdings::levels) > 0 || _before.payOwed > 0, "the finish gave its prize without its level");
        // With every gun already held, the ability may come alone.
        Require(_before.hasEveryGun || Gain(&Holdings::guns) > 0, "the finish gave its ability without its gun");
    }

    /// Comes last: the other checks add up what is due.
    void CheckMoney(Income income) {
        // With 120 due and 120 more money, 0 is left unexplained. A purchase makes the due sum
        // negative, so money spent on it cancels out in the same way.
        const int unexplained = Gain(&Holdings::money) - _due;
        const std::string amounts = fmt::format("money changed by {} where {} was due", Gain(&Holdings::money), _due);
        // What a run earns is not recorded in the snapshots, so no exact sum can be asked for.
        if (income == Income::Run) return;
        if (_after.dailyDate != _before.dailyDate) {
            Require(unexplained > 0, "the daily reward paid nothing");
            Require(Gain(&Holdings::pieces) > 0, "the daily reward gave no piece");
        } else if (income == Income::Pack || !MergeTutorial::MergeTutorialCompleted()) {
            Require(unexplained >= 0, amounts);  // The tutorial makes sure that a piece can be afforded.
        } else if (Gain(&Holdings::collectibles) > 0 && !_isItemDue) {
            // A charm, pet or skin leaves no price in the snapshots: money may have gone down by
            // any amount or not at all, but not up.
            Require(unexplained <= 0, amounts);  // It was bought, or offered for an ad.
        } else {
            Require(unexplained == 0, amounts);
        }
    }

    std::vector<std::string> problems;

private:
    // Takes the member to compare. The type of the difference lets a bool give -1, 0 or 1 where
    // bool itself could not hold a loss.
    template <class T>
    decltype(T{} - T{}) Gain(T Holdings::*amount) const {
        return _after.*amount - _before.*amount;
    }
    void Require(bool holds, const std::string& problem) {
        if (!holds) problems.push_back(problem);
    }
    void Expect(const Reward& reward) {
        if (reward.rewardType == RewardType::Money) _due += reward.rewardAmount;
        if (reward.rewardType == RewardType::SkipAds) _ticketsDue += reward.rewardAmount;
        // A reward that shows no amount counts as an item. Once one is due it stays so for the
        // checks that follow.
        _isItemDue |= !reward.ShouldShowRewardAmount();
    }

    const Holdings& _before;
    const Holdings& _after;
    // Signed: purchases lower it, rewards and level pay raise it.
    int _due = 0;
    int _ticketsDue = 0;
    bool _isItemDue = false;
};

}  // namespace

Holdings Holdings::Read() {
    Holdings holdings{
        .money = PlayerData::PlayerMoney(),
        .piecesBought = PlayerData::PurchasedMergeItemCount(),
        .collectibles = int(CharmController::UnlockedCharms().size() + PetController::UnlockedPets().size()),
        .abilities = int(PlayerData::UnlockedAbilities().size()),
        .guns = int(PlayerData::UnlockedWeapons().size()),
        .hasEveryGun = PlayerData::NextLockedWeapon() == WeaponTypes::None,
        .tickets = PlayerData::SkipAdsCount(),
        .hasEndlessTickets = PlayerData::PermanentSkipAdEnabled(),
        .levels = PlayerData::CompletedLevelCount(),
        .payOwed = LevelPay::Owed(),
        .chapter = MissionController::CurrentGroupMissionIndex(),
        .chapterData = MissionController::Instance()->GetGroupMissionData(),
        .quests = Saved::Read<MissionController::States>("GroupMissionsPersistent"),
        .loginDay = LoginBonusController::LastClaimedDay(),
        .loginDate = LoginBonusController::GetNextRewardTime(),
        .dailyDate = PlayerData::DailyLastClaimedTime(),
    };
    for (const auto& [gun, skins] : SkinController::UnlockedSkins()) {
        // Skin 0 is left out, so it does not count as something collected.
        holdings.collectibles += int(std::count_if(skins.begin(), skins.end(), [](int skin) { return skin > 0; }));
    }
    ReadGrid(holdings);
    ReadUpgrades(holdings);
    return holdings;
}

std::vector<std::string> Audit(const Holdings& before, const Holdings& after, Income income) {
    Auditor auditor{before, after};
    auditor.CheckGrid();
    auditor.CheckUpgrades();
    auditor.CheckQuests();
    auditor.CheckLogin();
    // Has to follow the quests and the login, which tell whether an item was due from them.
    auditor.CheckPrize();
    auditor.CheckLevelPay(income);
    auditor.CheckTickets(income);
    auditor.CheckMoney(income);
    // The list is a member of a local object, so without the move it would be copied on return.
    return std::move(auditor.problems);
}

}  // namespace game
