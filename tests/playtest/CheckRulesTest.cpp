/*
 * Asks CheckRead about one described read at a time and compares its answer, a problem text or
 * nothing, with the case's expectation. The parameterised cases name a shipped table, a column and
 * a way of reading it. A separate test covers a table that is parsed from a text instead of
 * fetched by name.
 */
#include "playtest/CheckRules.h"

#include "game/data/ConfigManager.h"
#include "game/data/TableRules.h"
#include "game/data/Tables.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using Read = CSVReader::Reading;
using Cells = CSVReader::Cells;

struct ReadCase {
    const char* table;
    const char* column;
    Read read;
    const char* problem;  ///< The start of what is wrong; empty when the rules cover the read.
};

class TableRulesTest : public EngineTest, public testing::WithParamInterface<ReadCase> {};

TEST_P(TableRulesTest, AReadMustBeOneThatTheRulesDeclare) {
    const ReadCase& read = GetParam();
    const std::optional<std::string> problem =
        playtest::CheckRead(ConfigManager::GetCsvData(read.table), read.column, read.read);
    // Only the start is compared, so the rest of a message may change freely. An empty expectation
    // cuts the answer to nothing and matches any problem, which is why the next check is needed.
    EXPECT_EQ(problem.value_or("").substr(0, std::string_view(read.problem).size()), read.problem);
    EXPECT_EQ(problem.has_value(), *read.problem != '\0') << problem.value_or("");
}

// The same column appears with several readings, since a declaration may allow more than one:
// item_range passes as Number and as Whole, while item_cool is refused as Whole.
INSTANTIATE_TEST_SUITE_P(
    , TableRulesTest,
    testing::Values(ReadCase{"physical_strength", "cost_diamond", Read{Cells::Whole}, ""},
                    ReadCase{"physical_strength", "cost_diamond", Read{Cells::Number}, ""},
                    ReadCase{"physical_strength", "cost_diamond", Read{Cells::Whole, true},
                             "tables/physical_strength.csv, column cost_diamond: read as a whole number by index"},
                    ReadCase{"physical_strength", "discount", Read{Cells::Text},
                             "tables/physical_strength.csv, column discount: read, but not declared"},
                    ReadCase{"item_use", "item_range", Read{Cells::Number}, ""},
                    ReadCase{"item_use", "item_range", Read{Cells::Whole}, ""},
                    ReadCase{"item_use", "item_cool", Read{Cells::Whole},
                             "tables/item_use.csv, column item_cool: read as a whole number"},
                    ReadCase{"effectConfig", "position", Read{Cells::Vector}, ""},
                    ReadCase{"level", "player_move_point", Read{Cells::Vector},
                             "tables/level.csv, column player_move_point"},
                    ReadCase{"goods", "Sdk_buy_4", Read{Cells::Text}, ""},
                    ReadCase{"tips", "ID", Read{Cells::Text}, ""}));

TEST(TableRulesOfATextTest, ATableMadeFromATextHasNoRules) {
    CSVReader table;
    // The keys stand on the second line, so the text opens with an empty heading line. Column b,
    // asked for below, is not among them, and still no problem is reported.
    table.Parse("\nid,a\n1,x");
    EXPECT_EQ(playtest::CheckRead(table, "b", Read{Cells::Whole}), std::nullopt);
    EXPECT_TRUE(TableRules::Problems(table).empty());
}

}  // namespace
}  // namespace game
