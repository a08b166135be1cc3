/*
 * Checks how a gun loads, shows, upgrades, previews and drops its parts. Load stores a list of
 * levels, in the order magazine, scope, grip, muzzle, attachment, charm, and makes a gun from it.
 * The tests act on that gun and compare the parts in view, their labels and the list saved
 * afterwards.
 */
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text/text.h"
#include "framework/saved/saved.h"
#include "game/combat/gun/parts/weapon_part_behaviour.h"
#include "tests/game/combat/gun_fixture.h"
#include "tests/support/matchers.h"

namespace game {
namespace {

using enum WeaponPartTypes;
using testing::ElementsAre;

class GunPartsTest : public GunFixture {
protected:
    static constexpr auto Key = "WeaponPartLevelsCOLTM1911";

    void Load(const std::string& saved) {
        // The levels must be stored first, because the gun takes them up while it is being made.
        Saved::Write(Key, saved);
        gun = MakeGun();
    }

    std::vector<std::string> ShownParts() const {
        std::vector<std::string> names;
        for (const auto& part : gun->Object().GetAllInChildren<WeaponPartBehaviour>()) {
            // Parts out of view are still children of the gun, so their scale tells which are
            // shown.
            if (part->Object().LocalScale().x > 0.5f) names.push_back(part->Object().Name());
        }
        return names;
    }

    std::vector<std::string> Labels() {
        Step();
        std::vector<std::string> texts;
        for (const auto& text : gun->Object().GetAllInChildren<Text>()) texts.push_back(text->GetText());
        return texts;
    }

    Ref<GunBehaviour> gun;
};

// 99 is cut to the top level of 12, while x, -4 and missing entries count as 0. The charm slot
// takes the equipped id, so a saved 7 becomes 3, and the corrected list is stored again.
TEST_F(GunPartsTest, LoadsWhatCanBeReadOfItsSavedLevelsAndTheEquippedCharm) {
    const struct {
        std::string saved;
        std::vector<std::string> shown;
        std::string rewritten;
    } cases[] = {
        {"", {"Charm3"}, "0,0,0,0,0,3"},
        {"99,0,2,0,0,7", {"Magazine12", "Grip2", "Charm3"}, "12,0,2,0,0,3"},
        {"1,x,-4,5", {"Magazine1", "Muzzle5", "Charm3"}, "1,0,0,5,0,3"},
    };
    PlayerData::SetEquippedCharmId(3);
    for (const auto& [saved, shown, rewritten] : cases) {
        Load(saved);
        EXPECT_EQ(ShownParts(), shown);
        EXPECT_EQ(Saved::Read<std::string>(Key), rewritten);
    }

    PlayerData::SetEquippedCharmId(2);
    gun->InitForDisplay();
    EXPECT_THAT(ShownParts(), ElementsAre("Magazine1", "Muzzle5", "Charm2"));
}

// With 2,1,1,3,1 the lowest level is 1 and the scope is the first slot to hold it, so its level 2
// part is returned. The charm is passed over although it stands at 0, and there is no part to
// return once the other five are at 12.
TEST_F(GunPartsTest, APieceGoesToTheFirstOfTheLowestSlots) {
    const std::pair<std::string, std::string> cases[] = {
        {"0,0,0,0,0,0", "Magazine1"},
        {"2,1,1,3,1,0", "Scope2"},
        {"12,12,12,12,11,0", "Attachment12"},
        {"12,12,12,12,12,0", "none"},
    };
    for (const auto& [saved, expected] : cases) {
        Load(saved);
        const auto part = gun->GetLowestLevelPartForUpgrade(4);
        EXPECT_EQ(part ? part->Object().Name() : "none", expected);
    }
}

// A slot at level 3 refuses 0, 2 and 3, and a type without a slot is refused too. Level 7 is
// fitted with the third argument false, so it shows and counts while the saved level stays at 5.
// The bonus is that of level 7 alone, not a sum.
TEST_F(GunPartsTest, OnlyAHigherPartReplacesTheAttachedOneWithItsBonus) {
    Load("0,0,0,3,0,0");

    for (const int level : {0, 2, 3}) EXPECT_FALSE(gun->AddPart(WeaponPartTypes::Muzzle, level, true, false));
    EXPECT_FALSE(gun->AddPart(WeaponPartTypes(9), 1, true, false));
    EXPECT_TRUE(gun->AddPart(WeaponPartTypes::Muzzle, 5, true, false));
    EXPECT_TRUE(gun->AddPart(WeaponPartTypes::Muzzle, 7, false, false));

    EXPECT_THAT(ShownParts(), ElementsAre("Muzzle7"));
    EXPECT_EQ(gun->BonusDamage(), gun->GetWeaponPart(WeaponPartTypes::Muzzle, 7)->StatsBonuses().damageBonus);
    EXPECT_EQ(Saved::Read<std::string>(Key), "0,0,0,5,0,0");
}

// The second part arrives while the gun is still swollen from the first. Taking that size as the
// one to return to would leave the gun too large.
TEST_F(GunPartsTest, PartsFittedInQuickSuccessionLeaveTheGunItsSize) {
    Load("");
    int done = 0;

    for (const WeaponPartTypes slot : {Scope, Grip}) {
        gun->AddPart(slot, 1, true, true, {this, [&] { ++done; }});
        StepSeconds(0.25);
        EXPECT_GT(gun->Object().LocalScale().x, 1.2f);
    }
    StepSeconds(1);

    EXPECT_EQ(done, 2);
    EXPECT_THAT(gun->Object().LocalScale(), IsAt(1, 1, 1));
}

TEST_F(GunPartsTest, APreviewStandsInForThePartAndLeavesNoTrace) {
    Load("0,2,0,0,0,0");
    // The level label has to be on beforehand, or its return after the preview could not be seen.
    gun->GetWeaponPart(Scope, 2)->TogglePartLevelIndicator(true);

    for (const auto& [level, label] : {std::pair{5, "Drop Here"}, std::pair{12, "Max"}}) {
        gun->TogglePartPreview(true, Scope, level);
        EXPECT_THAT(ShownParts(), ElementsAre("Scope" + std::to_string(level)));
        EXPECT_THAT(Labels(), ElementsAre(label));

        gun->TogglePartPreview(false, Scope, level);
        EXPECT_THAT(ShownParts(), ElementsAre("Scope2"));
        EXPECT_THAT(Labels(), ElementsAre("Lv.2"));
    }
}

TEST_F(GunPartsTest, APartFittedWhileItIsPreviewedStaysOnInItsOwnColours) {
    Load("");
    const auto surface = gun->GetWeaponPart(Grip, 4)->Object().Get<MeshRenderer>();
    gun->TogglePartPreview(true, Grip, 4);
    // Without this, the last check would pass even if a preview never changed the material.
    ASSERT_TRUE(surface->CurrentMaterial().solid);

    gun->AddPart(Grip, 4, true, true);
    gun->TogglePartPreview(false, Grip, 4);
    StepSeconds(1);

    EXPECT_THAT(ShownParts(), ElementsAre("Grip4"));
    EXPECT_FALSE(surface->CurrentMaterial().solid);
}

TEST_F(GunPartsTest, ACharmSwingsAndKeepsHangingThroughResizing) {
    PlayerData::SetEquippedCharmId(8);
    Load("");
    const SceneObject& mount = gun->GetWeaponPart(Charm, 8)->Object();
    const auto pendant = mount.Find("CharmPendant");
    const Vec3 rest = pendant->LocalPosition();

    for (int frame = 0; frame < 6; ++frame) {
        gun->Object().Move({0.05f, 0, 0});
        Step();
    }
    EXPECT_LT(pendant->Position().x, mount.Position().x - 0.03f);
    gun->AddPart(Scope, 1, false, true);
    StepSeconds(1);
    // At scale 0 a world position has no local counterpart, so the pendant must find its place
    // again once the gun grows.
    gun->Object().SetLocalScale(0);
    tween::Scale(gun->Object(), 1.3f, 0.3f);
    StepSeconds(8);

    EXPECT_THAT(pendant->LocalPosition(), IsAt(rest.x, rest.y, rest.z, 0.04f));
}

TEST_F(GunPartsTest, FallenPartsComeToLieOnTheLane) {
    PlayerData::SetEquippedCharmId(1);
    Load("1,4,7,10,12,0");
    gun->SetLocalPos({0, 2, 0});
    Step(2);

    gun->FallToPieces();
    StepSeconds(4);

    for (const auto& [slot, part] : gun->ActivePartDict()) {
        EXPECT_NEAR(part->Object().Position().y, 0.2f, 0.3f) << EnumName(slot);
    }
}

}  // namespace
}  // namespace game
