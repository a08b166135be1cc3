/*
 * Tests the rules of charms and skins, without the panel that shows them. CharmTest builds its own
 * four charms, so that levels, ties and gaps are known, and asks the controller which one comes
 * next and how far the player is. CollectionTest uses the real catalogue and a real gun, and
 * checks that what is unlocked or equipped there shows in the gun's bonuses, materials and saved
 * lists. The controllers read the player's progress from static saved state, so a test sets that
 * state before each question.
 */
#include <set>

#include "engine/render/mesh_renderer.h"
#include "framework/saved/saved.h"
#include "game/meta/collections/charm_controller.h"
#include "game/meta/collections/charm_types.h"
#include "game/meta/collections/skin_controller.h"
#include "tests/game/combat/gun_fixture.h"

namespace game {
namespace {

using testing::ElementsAre;

/// Charms 1 to 4 need 0, 10, 6 and 6 completed levels.
class CharmTest : public GameTest {
protected:
    CharmTest() {
        Spawn("services/framework");
        // The repeat makes one charm for each number: the ids are the index plus 1, and the number
        // is the level that the charm needs.
        charms = Spawn<CharmController>(R"({ "components": { "CharmController": { "charmDataContainer": {
            "AllCharmData": [{ "repeat": [0, 10, 6, 6], "CharmId": "=i + 1", "RequredLevelToUnlock": "=item",
                               "CharmPrefab": "guns/parts/charm" }] } } } })");
    }

    // Id 0 stands for no charm, since the ids here start at 1.
    static int IdOf(const Asset<CharmData>& charm) { return charm ? charm->CharmId : 0; }

    Ref<CharmController> charms;
};

// The next charm is the locked one with the lowest level above the completed count, and the lower
// id wins a tie. With 0 completed, charms 3 and 4 tie at 6, so 3 is next; it is offered at 5, one
// level before. With 9 completed and charm 2 owned nothing needs more than 9, so the id is -1 and
// an error is logged.
TEST_F(CharmTest, OffersTheNextLockedCharmOneLevelBeforeItsOwn) {
    const struct {
        int completed;
        std::vector<int> unlocked;
        int next;
        bool offered;
    } cases[] = {
        {0, {}, 3, false}, {5, {}, 3, true}, {5, {3}, 4, true},
        {6, {}, 2, false}, {9, {}, 2, true}, {9, {2}, -1, false},
    };
    int offers = 0;
    charms->CharmOfferTime.Subscribe(this, [&] { ++offers; });
    for (const auto& [completed, unlocked, next, offered] : cases) {
        PlayerData::SetCompletedLevelCount(completed);
        CharmController::SetUnlockedCharms(unlocked);
        // An offer writes the id of its charm here, so it goes back to 0 for each case to show
        // whether this call wrote it.
        CharmController::SetLastSeenCharmID(0);
        int id = 0;

        EXPECT_EQ(charms->IsCharmOfferTime(id), offered);
        EXPECT_EQ(id, next);
        EXPECT_EQ(CharmController::LastSeenCharmID(), offered ? next : 0);
    }
    EXPECT_EQ(offers, 3);
    EXPECT_EQ(Logged("Cannot find next charm to unlock"), 1);
}

// The progress is (level - start) / (needed - start), where start is the level of the charm last
// seen, or 0. For charm 2 after charm 3, level 8 gives (8 - 6) / (10 - 6) = 0.5 and level 5 gives
// -1 / 4. Charms 3 and 4 both need 6, which would divide by zero, so the answer is 1.
TEST_F(CharmTest, ProgressRunsFromTheCharmLastSeenAndIsAlwaysANumber) {
    EXPECT_EQ(charms->GetCharmProgressByLevel(3, 3), 0.5f);
    CharmController::SetLastSeenCharmID(3);
    EXPECT_EQ(charms->GetCharmProgressByLevel(2, 8), 0.5f);
    EXPECT_EQ(charms->GetCharmProgressByLevel(2, 5), -0.25f);
    EXPECT_EQ(charms->GetCharmProgressByLevel(4, 6), 1);
}

TEST_F(CharmTest, ThePreviousCharmGoesByIdAndNotByLevel) {
    // Charm 2 comes before 3 by id, although it needs the higher level, 10 against 6.
    EXPECT_EQ(IdOf(charms->GetPreviousCharmOfCharm(3)), 2);
    EXPECT_EQ(IdOf(charms->GetPreviousCharmOfCharm(1)), 0);
    // Charms 3 and 4 need exactly 6 and do not count here, so charm 1 is the answer.
    EXPECT_EQ(IdOf(charms->GetLastSeenCharmOfLevel(6)), 1);
    EXPECT_EQ(IdOf(charms->GetPreviousCharmOfCharm(9)), 0);
    EXPECT_EQ(Logged("Cannot find previous charm of: 9. This is not possible."), 1);
}

TEST_F(CharmTest, UnlocksEachCharmOnce) {
    for (const int id : {4, 2, 4}) charms->UnlockCharm(id);

    // The saved list keeps the order of unlocking, and the second 4 adds nothing.
    EXPECT_EQ(Saved::Read<std::string>("UnlockedCharms"), "4,2");
    EXPECT_EQ(Logged("Trying to unlock already unlocked charm"), 1);
}

using CollectionTest = GunFixture;

TEST_F(CollectionTest, EveryCharmOfTheCatalogueGivesTheGunWhatItPromises) {
    const auto gun = MakeGun();
    // The enum has one value more than there are charms.
    ASSERT_EQ(CharmController::Instance()->Charms().size(), EnumValues<CharmTypes>().size() - 1);
    for (const auto& charm : CharmController::Instance()->Charms()) {
        // The equipped id must be set before InitForDisplay, which is where the gun takes over the
        // bonuses.
        PlayerData::SetEquippedCharmId(charm->CharmId);
        gun->InitForDisplay();

        EXPECT_THAT((std::vector{gun->BonusDamage(), gun->BonusFireRate(), gun->BonusRange()}),
                    ElementsAre(charm->PowerBonus(), charm->FireRateBonus(), charm->RangeBonus()));
    }
}

TEST_F(CollectionTest, EveryGunOwnsTheDefaultSkinWhateverWasSaved) {
    // This saved list lacks skin 0, and the other guns have no entry at all. Loading appends the 0
    // behind what was saved and gives each weapon type an entry, even None.
    Saved::Write("UnlockedSkins", R"({"MINIGUN":[4,2]})");
    Restart();
    Spawn("services/collections");

    auto skins = SkinController::UnlockedSkins();
    EXPECT_EQ(skins.size(), EnumValues<WeaponTypes>().size());
    EXPECT_THAT(skins[WeaponTypes::MINIGUN], ElementsAre(4, 2, 0));
    EXPECT_THAT(skins[WeaponTypes::None], ElementsAre(0));
}

TEST_F(CollectionTest, OnlyTheGunThatOwnsASkinCanWearIt) {
    const auto skins = SkinController::Instance();
    std::vector<WeaponTypes> changed;
    SkinController::ActiveSkinChanged.Subscribe(
        this, [&](WeaponTypes type, const Asset<SkinData>&) { changed.push_back(type); });

    skins->UnlockSkin(WeaponTypes::COLTM1911, 3);
    // Skin 99 does not exist, so the UZI still owns only skin 0 at the end.
    skins->UnlockSkin(WeaponTypes::UZI, 99);
    // Skin 3 belongs to the other gun. The refusal is logged and raises no event, so a single
    // change is recorded.
    skins->EquipSkin(WeaponTypes::UZI, 3);
    skins->EquipSkin(WeaponTypes::COLTM1911, 3);

    EXPECT_THAT(changed, ElementsAre(WeaponTypes::COLTM1911));
    EXPECT_EQ(Logged("Skin with ID 3 is not unlocked for weapon type UZI"), 1);
    EXPECT_THAT(SkinController::UnlockedSkins()[WeaponTypes::UZI], ElementsAre(0));
    EXPECT_EQ(MakeGun()->AppliedSkinData()->skinId, 3);
    EXPECT_EQ(MakeGun({}, {}, WeaponTypes::UZI)->AppliedSkinData()->skinId, 0);
}

TEST_F(CollectionTest, RandomSkinsCompleteTheCollectionWithoutRepeats) {
    const auto skins = SkinController::Instance();
    std::set<SkinType> won{SkinType::Default};
    while (const auto skin = skins->GetRandomLockedSkin()) {
        // A repeated skin stops the test here; without that the loop might not end, since it waits
        // for the controller to run out of locked skins. The default skin is in the set from the
        // start, so winning it counts as a repeat.
        ASSERT_TRUE(won.insert(skin->type).second);
        skins->UnlockSkin(PlayerData::EquippedWeaponType(), skin->skinId);
    }
    EXPECT_EQ(won.size(), EnumValues<SkinType>().size());
}

TEST_F(CollectionTest, TheDefaultSkinBringsTheGunsOwnLookBackAlsoAfterItWasHidden) {
    const auto gun = MakeGun();
    const auto body = gun->Object().Find("Body")->Get<MeshRenderer>();
    const auto own = body->SharedMaterial();
    const auto gold = SkinController::Instance()->GetSkinData(SkinType::Gold);

    gun->ApplySkin(gold);
    EXPECT_EQ(body->SharedMaterial(), gold->skinMat);
    EXPECT_EQ(body->uvSet, 1);
    // Hiding and showing the gun while it wears gold must not make it take gold for its own look.
    gun->Object().SetActive(false);
    gun->Object().SetActive(true);
    gun->ApplySkin(SkinController::Instance()->GetSkinData(SkinType::Default));

    EXPECT_EQ(body->SharedMaterial(), own);
    EXPECT_EQ(body->uvSet, 0);
}

}  // namespace
}  // namespace game
