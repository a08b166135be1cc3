/*
 * Puts a save's text under the provider's key, starts the inventory from it and checks quantities,
 * events, errors and the exact JSON written back. Start has to follow the writing of the save,
 * since it loads what is there at that moment. Refused removals and unreadable saves must leave
 * the player's data as it was, so those tests also look at the state afterwards.
 */
#include "framework/inventory/inventory.h"

#include "framework/inventory/inventory_module.h"
#include "framework/saved/saved.h"
#include "tests/support/game_fixture.h"

namespace framework {
namespace {

using testing::ThrowsMessage;
using Provider = InventorySavedSettingsJsonProvider;

class InventoryTest : public game::GameTest {
protected:
    // The item database comes first because a save's records name items by id, and an unknown id
    // makes the save unreadable. Returns false if the save cannot be used.
    static bool Start() {
        ItemDatabaseModule::Initialize();
        return InventoryModule::TryInitialize(std::make_unique<Provider>());
    }
    // Has the module write first and then reads the raw text, so tests compare what is really
    // stored.
    static std::string Written() {
        InventoryModule::Write();
        return Saved::Read<std::string>(Provider::Key);
    }
    // The others are placed after the player's closing brace in the same array, so they must bring
    // their own leading comma.
    static std::string PlayerWith(const std::string& records, const std::string& others = "") {
        return R"({"inventories":[{"id":"player","records":[)" + records + "]}" + others + "]}";
    }
};

TEST_F(InventoryTest, AFreshSaveGetsAnEmptyAccount) {
    ASSERT_TRUE(Start());
    EXPECT_EQ(Written(), R"({"inventories":[{"id":"account","records":[]}]})");
}

TEST_F(InventoryTest, RemovingAllKeepsTheEntryAndTheOrder) {
    Saved::Write(Provider::Key, PlayerWith(R"({"id":"it-skipAds","quantity":2},{"id":"it-money","quantity":120})"));
    ASSERT_TRUE(Start());
    const ItemDefinition& money = *ItemDatabaseModule::GetItem("it-money");
    Inventory player{"player"};
    Inventory account{"account"};
    std::vector<int> heard;
    // owned is the quantity left and change is signed: removing 120 of 120 gives 0 and -120.
    player.Removed.Subscribe(this, [&](const ItemDefinition&, int owned, int change) { heard = {owned, change}; });
    account.Removed.Subscribe(this, [] { ADD_FAILURE() << "heard another inventory"; });

    EXPECT_EQ(InventoryModule::GetOwnedQuantity("player", money), 120);
    InventoryModule::RemoveFromInventory("player", money, 120);

    EXPECT_THAT(heard, testing::ElementsAre(0, -120));
    // The money entry stays in second place with quantity 0, and the account that the save lacked
    // is added at the end.
    EXPECT_EQ(Written(), PlayerWith(R"({"id":"it-skipAds","quantity":2},{"id":"it-money","quantity":0})",
                                    R"(,{"id":"account","records":[]})"));
}

TEST_F(InventoryTest, ARefusedRemovalSaysWhyAndChangesNothing) {
    Saved::Write(Provider::Key, PlayerWith(R"({"id":"it-money","quantity":5})"));
    ASSERT_TRUE(Start());
    const ItemDefinition& money = *ItemDatabaseModule::GetItem("it-money");
    const ItemDefinition hat{"it-hat", "Hat", false};

    EXPECT_THAT([&] { InventoryModule::RemoveFromInventory("player", money, 6); },
                ThrowsMessage<std::runtime_error>(
                    R"(Inventory "player" owns 5 "it-money - Money", but you want to remove "6"!)"));
    EXPECT_THAT([&] { InventoryModule::RemoveFromInventory("bank", money, 1); },
                ThrowsMessage<std::runtime_error>(R"(Inventory "bank" doesn't exist!)"));
    // The bank does not exist either, yet the error is about the hat: the item is checked before
    // the inventory is looked up.
    EXPECT_THAT([&] { InventoryModule::RemoveFromInventory("bank", hat, 1); },
                ThrowsMessage<std::invalid_argument>(R"(Item "it-hat - Hat" is not consumable!)"));
    // The account has no money record, and this passes without an error. The player's 5 must not
    // change.
    InventoryModule::RemoveFromInventory("account", money, 1);
    EXPECT_EQ(InventoryModule::GetOwnedQuantity("player", money), 5);
}

TEST_F(InventoryTest, AnUnreadableSaveIsReportedAndLeftAlone) {
    const std::string record = R"({"id":"it-money","quantity":1})";
    for (const std::string& text :
         {std::string{"{broken"}, PlayerWith(R"({"id":"it-hat","quantity":1})"),
          PlayerWith(R"({"id":"it-money","quantity":"many"})"), PlayerWith(record + "," + record),
          std::string(80'000, '[') + std::string(80'000, ']'), "[" + std::string(100'000, '1') + "]",
          '"' + std::string(100'000, 'x') + '"'}) {
        Saved::Write(Provider::Key, text);
        EXPECT_FALSE(Start()) << text.substr(0, 60);
        EXPECT_FALSE(InventoryModule::IsInventoryValid("player"));
        // Written() calls Write, so this shows that writing after a failed start does not replace
        // the player's save.
        EXPECT_EQ(Written(), text);
    }
    EXPECT_EQ(Logged("The saved inventory cannot be read"), 7);
    // The log must not repeat a whole save, and some of these have over 100,000 characters.
    for (const std::string& line : logLines) EXPECT_LT(line.size(), 300u);
    EXPECT_EQ(Logged(R"(Item with id "it-hat" doesn't exist!)"), 1);

    Saved::Write(Provider::Key, 7);
    EXPECT_FALSE(Start());
}

}  // namespace
}  // namespace framework
