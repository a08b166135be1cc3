/*
 * Checks the game's data files against the enumerations and controllers that look things up in
 * them, so that a missing row, icon, prefab or level fails here and not in play. Each test starts
 * from a started game, because the lookups go through controller instances as well as raw
 * documents. AllBut lists the enumeration values that need content, leaving out those that are
 * never asked for, and ExpectRows looks for a row named after each. A newly added enumerator is
 * therefore checked without any change here.
 */
#include <set>

#include "engine/assets/content_node.h"
#include "framework/pool/vfx_controller.h"
#include "game/combat/abilities/weapon_ability_data.h"
#include "game/combat/gun/gun_behaviour.h"
#include "game/combat/gun/parts/weapon_part_behaviour.h"
#include "game/combat/projectiles/projectile_type.h"
#include "game/meta/collections/charm_controller.h"
#include "game/meta/collections/charm_types.h"
#include "game/meta/collections/skin_controller.h"
#include "game/meta/pets/pet_controller.h"
#include "game/meta/quests/mission_controller.h"
#include "game/monetisation/offers/offer_controller.h"
#include "game/monetisation/shop/iap_container.h"
#include "game/runner/loot/loot_behaviour.h"
#include "game/shell/flow/camera_controller.h"
#include "game/shell/flow/scene_controller.h"
#include "game/shell/state/asset_controller.h"
#include "game/shell/state/runner_config.h"
#include "tests/support/game_fixture.h"

namespace game {
namespace {

// Parts of every slot but the charm must exist for levels 1 to this one.
constexpr int TopPieceLevel = 12;

/// The values of an enumeration that can be asked for.
template <class E>
std::vector<E> AllBut(std::initializer_list<E> unused = {}) {
    // Keeps the order of the enumeration. Without an argument nothing is left out, but the type
    // must then be written out, as there is nothing to deduce it from.
    std::vector<E> values;
    for (const E value : EnumValues<E>()) {
        if (std::find(unused.begin(), unused.end(), value) == unused.end()) values.push_back(value);
    }
    return values;
}

template <class E>
void ExpectRows(const ContentNode& table, const std::vector<E>& keys) {
    // Only missing rows fail; extra ones pass. As these are expectations and not assertions, one
    // run names every missing row.
    for (const E key : keys) EXPECT_TRUE(table.Find(EnumName(key))) << *table.file << " lacks " << EnumName(key);
}

void ExpectDays(const ContentNode& table, int count) {
    // Rows are keyed by the day as text, from "1" up to and including the count.
    for (int day = 1; day <= count; ++day) EXPECT_TRUE(table.Find(std::to_string(day))) << "day " << day;
}

/// The main scene, before its first frame.
class ContentTest : public GameTest {
protected:
    ContentTest() { StartGame(); }
};

TEST_F(ContentTest, EveryFileLoads) {
    for (const std::string& address : Content::List("")) {
        SCOPED_TRACE(address);
        // The listed addresses have no extension, so it is added for reading. The trace names the
        // file at fault and the loop goes on to the next.
        EXPECT_NO_THROW(ContentNode::Parse(Content::ReadFile(address + ".json"), address));
    }
    for (const char* folder : {"levels", "sections"}) {
        // The temporary is built and dropped at once; only its loading is being tried.
        for (const std::string& address : Content::List(folder)) Template<>{address};
    }
    CheckContent();
}

TEST_F(ContentTest, EveryGunHasAllItsPartsAndPictures) {
    const std::vector<WeaponTypes> guns = AllBut({WeaponTypes::None});
    ExpectRows(*Content::Document("tables/weapon_showcase").Find("ShowcaseData"), guns);
    for (const WeaponTypes type : guns) {
        SCOPED_TRACE(EnumName(type));
        EXPECT_TRUE(AssetController::Instance()->GetWeaponIcon(type));
        const Template<GunBehaviour> gun = AssetController::Instance()->GetWeaponPrefab(type);
        // The prefab must carry the same type that it was fetched by, or a gun would pass for
        // another.
        EXPECT_EQ(gun->Type(), type);
        for (const WeaponPartTypes slot : AllBut<WeaponPartTypes>()) {
            // Charms have one level for each charm type except None, as a charm's id serves as its
            // level here. Other slots have twelve.
            const int levels = slot == WeaponPartTypes::Charm ? int(AllBut({CharmTypes::None}).size()) : TopPieceLevel;
            for (int level = 1; level <= levels; ++level) {
                const Ref<WeaponPartBehaviour> part = gun->GetWeaponPart(slot, level);
                // The null check comes first, so a missing part is reported by slot and level
                // instead of being dereferenced.
                EXPECT_TRUE(part && part->Level() == level && part->PartType() == slot && part->Thumbnail())
                    << EnumName(slot) << " " << level;
            }
        }
    }
}

TEST_F(ContentTest, EveryAbilityHasAnIconAndAShotForEachStar) {
    const AssetController& assets = *AssetController::Instance();
    for (const AbilityType type : AllBut<AbilityType>()) {
        SCOPED_TRACE(EnumName(type));
        const Asset<WeaponAbilityData> data = assets.GetWeaponAbilityData(type);
        EXPECT_EQ(data->type, type);
        EXPECT_TRUE(data->icon && assets.GetAbilityIcon(type));
        // Default cannot gain stars and has a single row; every other ability has three, one for
        // each star.
        EXPECT_EQ(data->abilityStatsList.size(), type == AbilityType::Default ? 1u : 3u);
        for (const AbilityStats& row : data->abilityStatsList) EXPECT_TRUE(row.BulletPrefab && row.Duration > 0);
    }
}

TEST_F(ContentTest, EveryTableHasARowForAllThatIsLookedUp) {
    ExpectRows(Content::Document("tables/pooled_effects"), AllBut<framework::Vfx>());
    ExpectRows(Content::Document("tables/reward_icons"), AllBut({RewardType::None}));
    ExpectRows(Content::Document("lane/loot/table"), AllBut<LootTypes>());
    ExpectRows(Content::Document("quests/missions"), AllBut<MissionCategory>());
    ExpectRows(Content::Document("shop/items"), AllBut({IAPItemType::None}));
    const ContentNode magazine = Content::Document("lane/magazines/magazine");
    // The nested keys are followed without checks, so they must keep these names for the table to
    // be reached.
    ExpectRows(*magazine.Find("components")->Find("CollectableMagazineBehaviour")->Find("projectileDatas"),
               AllBut<ProjectileType>());
    ExpectDays(*Content::Document("tables/login_bonus").Find("monthlyRewards"), 30);

    // FinishCamera is left out, so this test does not notice whether it exists.
    for (const CameraType type : AllBut({CameraType::FinishCamera})) {
        EXPECT_TRUE(CameraController::Instance()->GetVirtualCamera(type)) << EnumName(type);
    }
    for (const CharmTypes type : AllBut({CharmTypes::None})) {
        EXPECT_TRUE(CharmController::Instance()->GetCharmDataById(int(type))->CharmIcon()) << EnumName(type);
    }
    for (const PetType type : AllBut({PetType::None})) {
        const Asset<PetData> pet = PetController::Instance()->GetPetData(type);
        EXPECT_TRUE(pet->PetIcon && pet->PetPrefab() && pet->FireRate > 0) << EnumName(type);
    }
    for (const SkinType type : AllBut<SkinType>()) {
        EXPECT_TRUE(SkinController::Instance()->GetSkinData(type)->thumbnail) << EnumName(type);
    }
}

TEST_F(ContentTest, EveryQuestOfEveryChapterExistsAndEveryCategoryIsAskedFor) {
    std::set<std::string> asked;
    const ContentNode chapters = Content::Document("quests/chapters");
    // With an empty document the loops below would check nothing and pass.
    EXPECT_GE(chapters.items.size(), 10u);
    for (const ContentNode& chapter : chapters.items) {
        for (const ContentNode& quest : chapter.Find("groupMissions")->items) {
            // Each quest's text must be the name of a MissionType, since the parsed value is used
            // without a check.
            EXPECT_TRUE(MissionController::Instance()->GetMission(*ParseEnum<MissionType>(quest.text))) << quest.text;
            asked.insert(quest.text);
        }
    }
    // The other direction: each category must hold at least one mission that some chapter names. A
    // category with no missions fails too, as any_of is false for an empty range.
    for (const ContentNode& category : Content::Document("quests/missions").items) {
        const auto isAsked = [&](const ContentNode& quest) { return asked.contains(quest.Find("MissionType")->text); };
        const std::vector<ContentNode>& quests = category.Find("Missions")->items;
        EXPECT_TRUE(std::any_of(quests.begin(), quests.end(), isAsked)) << category.key;
    }
}

TEST_F(ContentTest, OffersAreFewAndPacksAreInTheCatalogue) {
    for (int completed = 0; completed < 100; ++completed) {
        // No value is treated like an empty list.
        const auto offers = OfferController::Instance()->GetOffersToShow(completed).value_or(std::vector<OfferType>{});
        // After 3 completed levels there must still be no offer; from 4 on there may be up to two.
        EXPECT_LE(offers.size(), completed <= 3 ? 0u : 2u) << "after " << completed;
        for (const OfferType offer : offers) {
            // This relies on the order of OfferType: values from DoubleGunPermanent on are packs,
            // except RateUs. A new offer that is not sold as a pack must go before that value or
            // be excluded here as well.
            const bool isPack = offer >= OfferType::DoubleGunPermanent && offer != OfferType::RateUs;
            EXPECT_TRUE(!isPack || IAPContainer::Instance()->GetIAPBundleData(offer)) << EnumName(offer);
        }
    }
}

TEST_F(ContentTest, EveryLevelIsPlayedAndLasts25To45Seconds) {
    // The base level is put in beforehand so that the final comparison accepts its file. It also
    // means that its length is not measured.
    std::set<std::string> played{"levels/base"};
    for (const auto& entry : SceneController::Instance()->Levels()) {
        // Several entries may share a level; insert reports false for an address already seen, so
        // each is measured once.
        if (!played.insert(entry.assetRef.Address()).second) continue;
        // Distance to the ending area over the default speed: at a speed of 10, an area at z = 300
        // would give 30 seconds.
        const float seconds =
            entry.assetRef.Object().Find("EndingArea")->LocalPosition().z / RunnerConfig::DefaultForwardSpeed;
        EXPECT_TRUE(seconds >= 25 && seconds <= 45) << entry.id << " takes " << seconds;
    }
    // The sets must be equal, so a level file that no entry uses fails, and so does an entry
    // outside the folder.
    EXPECT_THAT(played, testing::UnorderedElementsAreArray(Content::List("levels")));
}

}  // namespace
}  // namespace game
