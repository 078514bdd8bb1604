/*
 * Reads small tables written in the tests, then the shipped ones, and pins down what a lookup
 * gives for empty cells, short rows, unknown ids and broken numbers. By id, an empty cell and a
 * missing row both read as "-1"; by row index they read as an empty text. A cell that should be a
 * number and is not raises a TableError, and in a shipped table it also asks the game to quit.
 */
#include "game/data/CSVReader.h"

#include "engine/platform/Platform.h"
#include "game/data/ConfigManager.h"
#include "game/data/Tables.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using CSVReaderTest = EngineTest;

// The text opens with a heading line, then the key line, which is why some tests begin with a bare
// newline. The refresh follows the parse because it works from the rows.
CSVReader TableOf(std::string_view text) {
    CSVReader table;
    table.Parse(text);
    table.RefreshDataDic();
    return table;
}

TEST_F(CSVReaderTest, ReadingByIdTellsEmptyCellsFromMissingColumns) {
    // Blank lines and the row without an id are dropped, which leaves three rows. The comma inside
    // the quotes doesn't split the cell, and row 2 ends before its `kind`.
    const CSVReader table = TableOf("heading\r\nid,name,kind\r\n1,,7\r\n\r\n2,short\n\r3,\"a, b\", +4 \n,no id,0\n");
    EXPECT_EQ(table.num(), 3);
    EXPECT_EQ(table.getById(1, "name"), "-1");
    EXPECT_EQ(table.get(0, "name"), "");
    EXPECT_EQ(table.getById("1", "kind"), "7");
    EXPECT_EQ(table.getById(2, "kind"), "");
    EXPECT_EQ(table.getIntById(2, "kind"), -1);
    EXPECT_EQ(table.getById(3.f, "name"), "\"a, b\"");
    EXPECT_EQ(table.getIntById(3, "kind"), 4);
    // Ids are compared as text, so "03" is not 3, although the number 3.f finds the row.
    EXPECT_EQ(table.getById("03", "name"), "-1");
    EXPECT_EQ(table.getFloatById(3, "name"), -1);
    EXPECT_EQ(table.get(3, "name"), "");
}

TEST_F(CSVReaderTest, ARepeatedColumnNameReadsItsLastCellThatTheRowReaches) {
    // Row 3 reaches only the first `a` and gives x. Row 5 reaches the second, which is empty, so
    // it gives "-1" and doesn't fall back to the x before it.
    const CSVReader table = TableOf("\nid,a,a,b\n2,\n3,x\n4,x,y\n5,x,,z");
    EXPECT_EQ(table.getById(2, "a"), "-1");
    EXPECT_EQ(table.get(0, "a"), "");
    EXPECT_EQ(table.getById(3, "a"), "x");
    EXPECT_EQ(table.getById(4, "a"), "y");
    EXPECT_EQ(table.getById(5, "a"), "-1");
    EXPECT_EQ(table.getById(5, "b"), "z");
    EXPECT_EQ(table.getById(4, "b"), "");
}

TEST_F(CSVReaderTest, BarsSeparateListsAndVectors) {
    const CSVReader table = TableOf("\nid,list\n1,-1\n2,4||5\n3,1|2.5|-3\n4,1|2");
    // A cell of -1 stands for no list at all, not for a list with one entry.
    EXPECT_TRUE(table.getArrayById(1, "list").empty());
    EXPECT_EQ(table.getArrayById(2, "list"), (std::vector<std::string>{"4", "", "5"}));
    EXPECT_EQ(table.GetVect3ById(3, "list"), engine::Vec3(1, 2.5f, -3));
    // Two parts make no vector and give zero, whereas three parts with an empty one among them
    // throw.
    EXPECT_EQ(table.GetVect3ById(4, "list"), engine::kZero);
    EXPECT_THROW(table.GetVect3ById(2, "list"), TableError);
    expectedErrors = 1;
}

TEST_F(CSVReaderTest, RepeatedIdsAndMissingFilesAreReported) {
    const CSVReader table = TableOf("\nid,name\n1,first\n1,second");
    EXPECT_EQ(table.getById(1, "name"), "first");
    // Both rows are kept and counted, but the first one answers for the id.
    EXPECT_EQ(table.num(), 2);
    EXPECT_EQ(CSVReader("no_such_table").getById(1, "name"), "-1");
    // One for the repeated id and one for the missing file.
    expectedErrors = 2;
}

TEST_F(CSVReaderTest, AMissingRowIsNamedOnceWithItsTableUnlessTheCallerProbes) {
    std::vector<std::string> warnings;
    engine::SetLogObserver([&](engine::LogLevel level, std::string_view text) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(text);
    });
    const CSVReader& prices = physical_strength::Instance();
    EXPECT_EQ(prices.getIntById(777, "cost_diamond"), -1);
    // The number 777 and the text "777" are the same missing row, so the three lookups give a
    // single warning.
    EXPECT_EQ(prices.getById("777", "buy_strength"), "-1");
    EXPECT_EQ(prices.getFloatById(777, "buy_strength"), -1);
    // None, a probe and a look that asks first are answers, not faults.
    EXPECT_EQ(prices.getIntById(-1, "cost_diamond"), -1);
    EXPECT_EQ(prices.getById("-1", "cost_diamond"), "-1");
    EXPECT_EQ(prices.getIntById(MayBeAbsent(778), "cost_diamond"), -1);
    const std::string text = "779";
    EXPECT_TRUE(prices.getArrayById(MayBeAbsent(text), "cost_diamond").empty());
    EXPECT_FALSE(prices.Has(780));
    EXPECT_EQ(prices.getIntById(2, "cost_diamond"), 15);
    engine::SetLogObserver(nullptr);
    EXPECT_EQ(warnings, std::vector<std::string>{"tables/physical_strength.csv has no row \"777\""});
}

TEST_F(CSVReaderTest, AShippedCellThatIsNoNumberStopsTheGameNamingIt) {
    // An index past the last row throws too, but is not recorded as the game's failure; only the
    // bad cell below is.
    EXPECT_THROW(tips::Instance().getInt(tips::Instance().num(), "tips_word"), TableError);
    EXPECT_FALSE(engine::Platform::Failure());
    try {
        tips::Instance().getInt(1, "tips_word");
        FAIL();
    } catch (const TableError& error) {
        EXPECT_TRUE(std::string(error.what()).starts_with("tables/tips.csv, row index 1, column tips_word"));
    }
    EXPECT_TRUE(engine::Platform::Failure()->starts_with("tables/tips.csv, row index 1, column tips_word"));
    EXPECT_TRUE(engine::Platform::IsQuitRequested());
    expectedErrors = 1;
}

TEST_F(CSVReaderTest, EveryTableShipsAndIsFoundByName) {
    for (std::string_view table : ConfigManager::TableNames()) {
        EXPECT_GT(ConfigManager::GetCsvData(table).keynum(), 0) << table;
    }
    // Comparing addresses shows that the lookup by name gives the shared table and not a copy.
    EXPECT_EQ(&ConfigManager::GetCsvData("level_3"), &level_3::Instance());
}

TEST_F(CSVReaderTest, TheWorkingTableTakesRowsOfAnother) {
    CSVReader& working = endless_level_all2::Instance();
    // Pushes a copy of the row, so the source table keeps its own. The id can be looked up once
    // the dictionary is refreshed.
    working.DataList().push_back(*endless_level_all::Instance().FindRow("2_1"));
    working.RefreshDataDic();
    EXPECT_EQ(working.getIntById("2_1", "wave"), 1);
}

}  // namespace
}  // namespace game
