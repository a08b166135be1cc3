/*
 * Once the count of completed levels has changed, goes round the shop, armory, collection and card
 * tabs, tapping as a player would. The errands ask the controllers and the player data whether a
 * visit pays before they open a tab, and `Visit` returns to the game tab afterwards. Taps go
 * through `TapFirst`, which reads the screen anew, since the tap before may have changed it. The
 * errands share one purse without reserving anything, so what the charm costs is no longer there
 * for the pet or the upgrades.
 */
#include "tools/playtest/bot/errands.h"

#include "engine/ui/screen_contents.h"
#include "game/combat/cards/ability_card_collection_element_view.h"
#include "game/merge/grid/merge_area_controller.h"
#include "game/meta/collections/charm_controller.h"
#include "game/meta/collections/panel/inventory_cell_view.h"
#include "game/meta/pets/pet_controller.h"
#include "game/meta/progress/daily_reward_element.h"
#include "game/shell/state/economy_controller.h"
#include "game/shell/state/player_data.h"
#include "tools/driver/driver.h"
#include "tools/playtest/bot/quest_needs.h"

namespace playtest {

using namespace game;

namespace {

// In seconds.
constexpr double AnswerTime = 0.7;
constexpr double ScrollTime = 0.5;

// In shares of the screen.
constexpr Vec2 ScrollFrom{0.5f, 0.68f};
constexpr Vec2 ScrollTo{0.5f, 0.53f};
// At 0.15 of the screen a swipe, this covers about 2.4 screens of list.
constexpr int LongestScroll = 16;  // Swipes.

// The most that each is worth, in merge pieces.
constexpr float CharmWorth = 2;
constexpr float PetWorth = 3;
constexpr float AbilityUpgradeWorth = 0.35f;

// The price must be covered by the money in hand and also be fair beside a merge piece. With
// pieces at 100 and a worth of 2, it may be up to 200.
bool IsGoodBuy(int price, float piecesWorth) {
    return price <= PlayerData::PlayerMoney() &&
           float(price) <= piecesWorth * float(EconomyController::Instance()->CalculateMergeItemPrice());
}

// `Default` is refused whatever its price. With pieces at 100, an upgrade may cost up to 35.
bool IsWorthUpgrading(AbilityType type) {
    const int price = EconomyController::Instance()->GetAbilityUpgradePrice(PlayerData::GetAbilityUpgradeLevel(type));
    return type != AbilityType::Default && IsGoodBuy(price, AbilityUpgradeWorth);
}

}  // namespace

bool Errands::Run(const ScreenContents& screen, double deadline) {
    const int level = PlayerData::CompletedLevelCount();
    // The tab is looked for first, so a screen without it does not use up the round for this
    // level. The exchange then marks the level as done before any errand starts, even if the
    // deadline cuts the upgrades short.
    if (!screen.FindPressable("TabShop") || std::exchange(_doneAfterLevel, level) == level) return false;
    ClaimDailyReward();
    EquipGun();
    ImproveCharm();
    ImprovePet();
    UpgradeAbilities(deadline);
    return true;
}

void Errands::ClaimDailyReward() {
    // Without an empty slot in the merge grid the reward stays unclaimed until a later round.
    if (!DailyRewardElement::CanClaim() || !MergeAreaController::Instance()->HasEmptySlot()) return;
    Visit("TabShop", [this] { Tap("Claim"); });
}

void Errands::EquipGun() {
    // A gun that is won is equipped already, so only a quest leads here.
    if (IsQuestOpen(MissionType::ChangeGuns1Time)) Visit("TabArmory", [this] { Tap("Equip"); });
}

void Errands::ImproveCharm() {
    const CharmController& charms = *CharmController::Instance();
    int best = 0;  // Later ones are stronger.
    for (const Asset<CharmData>& charm : charms.Charms()) {
        const bool isSold = charm->PurchaseType == PurchaseType::SoftCurrency1;
        if (charms.IsUnlocked(charm->CharmId) || (isSold && IsGoodBuy(charm->Price, CharmWorth))) best = charm->CharmId;
    }
    // An open quest makes the bot select the best charm again even when it is already equipped.
    if (best != PlayerData::EquippedCharmId() || (best > 0 && IsQuestOpen(MissionType::EquipCharm))) {
        Take("Charms", ItemType::Charm, best);
    }
}

void Errands::ImprovePet() {
    const PetController& pets = *PetController::Instance();
    bool needsOne = IsQuestOpen(MissionType::Get1Pet);
    int best = 0;  // Later ones are stronger.
    for (const Asset<PetData>& pet : pets.Pets()) {
        if (pets.IsUnlocked(pet->PetId)) {
            best = pet->PetId;
        } else if (pet->PurchaseType == PurchaseType::SoftCurrency1) {
            // The exchange lets just the first unowned pet sold for this currency serve the quest.
            // If it is too dear, the flag is spent all the same and the pets after it must be good
            // buys.
            const bool isNeeded = std::exchange(needsOne, false) && pet->Price <= PlayerData::PlayerMoney();
            if (isNeeded) return Take("Pets", ItemType::Pet, pet->PetId);
            if (IsGoodBuy(pet->Price, PetWorth)) best = pet->PetId;
        }
    }
    if (best != PlayerData::EquippedPetId()) Take("Pets", ItemType::Pet, best);
}

void Errands::UpgradeAbilities(double deadline) {
    // The list of abilities is copied once, but `IsWorthUpgrading` reads levels, prices and money
    // at each call, so the answer follows the purchases.
    const auto anyLeft = [abilities = PlayerData::UnlockedAbilities()] {
        return std::any_of(abilities.begin(), abilities.end(), IsWorthUpgrading);
    };
    const Match isGoodUpgrade = [](const SceneObject& button) {
        const auto card = button.GetInParents<AbilityCardCollectionElementView>();
        return card && IsGoodBuy(card->UpgradePrice(), AbilityUpgradeWorth);
    };
    if (!anyLeft()) return;
    Visit("TabCards", [&] {
        // Beside a dear enough piece, upgrade after upgrade is worth its price.
        for (int swipes = 0; anyLeft() && swipes < LongestScroll && _driver.Seconds() < deadline;) {
            // An upgrade does not count as a swipe. The cards in view are used up before the list
            // moves, and the deadline is checked between upgrades too.
            if (TapFirst(isGoodUpgrade)) continue;
            ScrollDown();
            ++swipes;
        }
    });
}

void Errands::Take(std::string_view kind, ItemType type, int id) {
    const Match isItsCell = [type, id](const SceneObject& button) {
        const auto cell = button.GetInParents<InventoryCellView>();
        return cell && cell->GetData() && cell->GetData()->itemType == type && cell->GetData()->id == id;
    };
    Visit("TabSkins", [&] {
        Tap(kind);
        for (int swipes = 0; !TapFirst(isItsCell); ++swipes) {
            // The cells are searched once more after the last swipe. This return leaves just the
            // errand, so `Visit` still goes back to the game tab.
            if (swipes == LongestScroll) return;
            ScrollDown();
        }
        Tap("Buy");
    });
}

void Errands::Visit(std::string_view tab, const std::function<void()>& errand) {
    if (!Tap(tab)) return;
    errand();
    Tap("TabGame");
}

bool Errands::Tap(std::string_view name) {
    return TapFirst([name](const SceneObject& button) { return button.Name() == name; });
}

// Taps the first match alone, then waits, so that the next reading shows the result of this tap.
bool Errands::TapFirst(const Match& matches) {
    for (const ScreenContents::Pressable& pressable : ScreenContents::Read().pressables) {
        if (!matches(*pressable.object)) continue;
        _driver.Tap(pressable.point);
        _driver.Wait(AnswerTime);
        return true;
    }
    return false;
}

void Errands::ScrollDown() {
    _driver.Press(Driver::At(ScrollFrom.x, ScrollFrom.y));
    _driver.MoveTo(Driver::At(ScrollTo.x, ScrollTo.y), ScrollTime);
    _driver.Wait(ScrollTime);  // So that the list does not fly on.
    _driver.Release();
}

}  // namespace playtest
