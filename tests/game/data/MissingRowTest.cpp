#include <algorithm>
#include <iterator>

#include "playtest/Shortcuts.h"
#include "playtest/bot/Battle.h"
#include "support/GameTest.h"

namespace {

using MissingRowTest = GameTest;

bool NamesAMissingRow(const std::string& line) {
    return line.find("has no row") != std::string::npos;
}

// The default records and the menus ask for no row that is not there: every line of this kind is a fault to mend.
TEST_F(MissingRowTest, ABattleFromTheTitleLooksUpNoMissingRow) {
    playtest::EnterBattle(Game(), 5);
    Game().Wait(3);
    std::vector<std::string> misses;
    std::ranges::copy_if(Game().Warnings(), std::back_inserter(misses), NamesAMissingRow);
    EXPECT_EQ(misses, std::vector<std::string>{});
}

}  // namespace
