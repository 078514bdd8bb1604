/*
 * Checks how the bag loads, repairs, sells and stores its item groups. A group is kept under three
 * keys, its size and two parallel lists of ids and counts joined by "|", and the tests write those
 * keys before the start and read them back after. The item table decides which group an item
 * belongs to.
 */
#include "game/profile/items/ItemManager.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/Log.h"

#include "game/core/EventName.h"
#include "support/ProfileTest.h"

namespace game {
namespace {

class ItemManagerTest : public ProfileTest {
protected:
    // Type 1 belongs to the tactic group and type 2 to weaponItem. Type 6 has no group here, so
    // item 6 stands for something the bag cannot hold.
    ItemManagerTest() { ReplaceTable("items", "ID,items_type,items_sell\n1,1,30\n2,2,5\n3,2,5\n6,6,5\n7,1,5"); }

    void StoreGroup(const std::string& key, int size, const char* ids, const char* counts) {
        Store().SetInt(key + "Num", size);
        Store().SetString(key + "Id", ids);
        Store().SetString(key + "IdofNum", counts);
    }

    // Member initialisers run before the constructor's body, so the instance is fetched before the
    // table is replaced. Its contents mean something only after Start().
    ItemManager& bag = ItemManager::instance();
};

TEST_F(ItemManagerTest, OnlyPositiveCountsOfGroupedItemsAreHeld) {
    Start();
    bag.AddItem(1, -2);
    bag.AddItem(6, 2);
    EXPECT_EQ(Store().GetInt("tacticNum"), 0);
    EXPECT_EQ(bag.getItemNumById(6), 0);
    bag.AddItem(1, 3);
    EXPECT_EQ(Store().GetString("tacticIdofNum"), "3");
}

TEST_F(ItemManagerTest, AnItemWhoseTypeChangedMovesOnceAndHarmsNoOther) {
    StoreGroup("tactic", 2, "1|2", "4|7");
    StoreGroup("weaponItem", 1, "3", "9");
    Start();
    // A second load must find nothing left to move. Item 2 now sits in weaponItem ahead of item 3,
    // with its 7 pieces neither lost nor doubled.
    bag.initItems();
    EXPECT_EQ(Store().GetString("tacticId"), "1");
    EXPECT_EQ(Store().GetString("weaponItemIdofNum"), "7|9");
    EXPECT_EQ(bag.getCurrentItemId(), 1);
}

TEST_F(ItemManagerTest, TheSelectionAfterLoadingIsTheFirstStoredItemStillHeld) {
    StoreGroup("tactic", 2, "6|7", "1|2");
    StoreGroup("weaponItem", 1, "2", "3");
    Start();
    EXPECT_EQ(bag.getCurrentItemId(), 7);
}

// And says how many it keeps, also of a count too large for an int (written as text).
TEST_F(ItemManagerTest, AShortGroupKeepsItsCompletePairs) {
    StoreGroup("weaponItem", 5, "2|3", "8");
    StoreGroup("tactic", 1, "1", "4");
    // Replaces the size of 1 that StoreGroup has just written.
    Store().SetString("tacticNum", "5000000000");
    std::vector<std::string> warnings;
    engine::SetLogObserver([&](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(text);
    });
    Start();
    // The observer refers to the local list of warnings, so it is removed before that list goes
    // away.
    engine::SetLogObserver(nullptr);
    EXPECT_EQ(bag.getItemNumById(2), 8);
    EXPECT_EQ(bag.getItemNumById(3), 0);
    EXPECT_EQ(bag.getItemNumById(1), 4);
    for (const char* said : {"weaponItemNum is 5, which the game cannot reach, so it is taken as 1",
                             "tacticNum is 5000000000, which the game cannot reach, so it is taken as 1"}) {
        EXPECT_TRUE(std::ranges::any_of(warnings, [&](const std::string& line) {
            return line.find(said) != std::string::npos;
        })) << said;
    }
}

TEST_F(ItemManagerTest, SellingPaysForWhatIsHeldAndClearsTheEmptyStack) {
    StoreGroup("tactic", 1, "1", "5");
    Start();
    const int gold = Profile().GoldMoney();
    EventCounter soldOut(EventName::ITEMSELLUPDATE);
    bag.sell(2);
    EXPECT_EQ(bag.getCurrentItemNum(), 3);
    EXPECT_EQ(soldOut.count, 0);
    // Just 3 are left, so 99 is cut down to 3. Both sales together pay 5 * 30 = 150, and the
    // sold-out event comes with the sale that empties the stack.
    bag.sell(99);
    EXPECT_EQ(Profile().GoldMoney(), gold + 150);
    EXPECT_EQ(bag.getCurrentItemId(), 0);
    EXPECT_EQ(soldOut.count, 1);
    EXPECT_EQ(Store().GetInt("tacticNum"), 0);
}

}  // namespace
}  // namespace game
