#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/data/CSVReader.h"

namespace engine {
struct ResourceKind;
}

/// The rules of the tables: every column of every shipped table, with what its cells must be, and the rows that the
/// code asks for. The game tests each table by them as it loads it; playtest's check holds the tables to them and
/// follows what their cells name.
namespace game::TableRules {

/// The most that a number cell may hold unless its column says otherwise: eight digits, the longest id (a gun of an
/// enemy's level). Anything bigger is a slip of the keyboard, and would overflow wherever it is added up.
inline constexpr double kLargest = 99'999'999;

/// What a cell that names something must name.
enum class Target { None, Row, Object, File, GuideStart, Wave };

using Cells = CSVReader::Cells;

/// One column of a table, and what its cells must be. "-1" and an empty cell read as none, and pass.
struct Column {
    std::string_view name;
    Cells cells = Cells::Text;
    /// Read by index, where an empty cell is no number either.
    bool byIndex = false;
    /// The name is a stem that stands for its numbered columns: "obj_ID_" for "obj_ID_1", "obj_ID_2"...
    bool numbered = false;
    /// What a number, or each of a list of whole numbers, may be.
    double low = -1;
    double high = kLargest;
    Target target = Target::None;
    std::string_view table;                      ///< The table whose rows it names.
    const engine::ResourceKind* file = nullptr;  ///< The kind of file that it names...
    std::string_view prefix;                     ///< ...by this prefix and the cell.
    std::optional<std::pair<int, int>> onlyIn;   ///< The ids of the rows where it holds; all when none.

    constexpr Column Each() const { return With(&Column::numbered, true); }
    constexpr Column ByIndex() const { return With(&Column::byIndex, true); }
    constexpr Column Within(double least, double most) const {
        Column column = *this;
        column.low = least;
        column.high = most;
        return column;
    }
    /// A rule for a few rows that the code reads otherwise; a column may have one for all rows beside it.
    constexpr Column OnlyIn(int first, int last) const {
        Column column = *this;
        column.onlyIn = std::pair(first, last);
        return column;
    }
    constexpr Column Names(std::string_view other) const {
        Column column = With(&Column::target, Target::Row);
        column.table = other;
        return column;
    }
    /// A start code of the tutorial, which some step of `guide` must begin on.
    constexpr Column Starts() const { return With(&Column::target, Target::GuideStart); }
    /// A story level and a row of its waves: "2_6" for row 6 of `level_2`.
    constexpr Column NamesWave() const { return With(&Column::target, Target::Wave); }
    /// An item, or one of the ids that stand for gold, diamonds, energy and the luck bag.
    constexpr Column NamesObject() const { return With(&Column::target, Target::Object); }
    /// A list names one in each piece.
    constexpr Column NamesFile(const engine::ResourceKind& kind, std::string_view before = {}) const {
        Column column = With(&Column::target, Target::File);
        column.file = &kind;
        column.prefix = before;
        return column;
    }

    bool Covers(std::string_view id) const;
    bool IsNumber() const { return cells == Cells::Whole || cells == Cells::Number; }

private:
    template <class Field>
    constexpr Column With(Field Column::*field, Field value) const {
        Column column = *this;
        column.*field = value;
        return column;
    }
};

/// A table's name, or the stem of a family of numbered tables ("level_" for "level_1" to "level_80").
struct TableName {
    TableName(const char* name) : name(name) {}
    TableName(std::string_view name, bool numbered) : name(name), numbered(numbered) {}

    std::string_view name;
    bool numbered = false;
};

struct Rule {
    TableName table;
    /// Every column of the shipped table, with the kind of read that the code gives it: getIntById a whole number,
    /// getFloatById a number, getArrayById of numbers whole numbers, GetVect3ById a vector, getInt a whole number by
    /// index. playtest holds each read of its runs against these, so a read of a column that is not declared here,
    /// or not as that kind, fails every test that makes it; and the check holds each shipped table to them.
    std::vector<Column> columns;
    bool needed = false;        ///< The game cannot run without it: a broken cell stops the game as the table loads.
    bool filledInPlay = false;  ///< A working table: it ships empty, and the game fills it with rows of others.
};

/// Loads a table and tests it by its rules, as `Problems` does. A problem in a table that the game cannot do without
/// stops the game as a strict read does; in any other it is logged as an error once, and the table is read as
/// forgivingly as ever.
CSVReader Load(std::string_view name);

/// What breaks a table's rules within the table: a cell that is not the kind of number that its column holds, or
/// outside the column's range, a row that ends before a column, and a row that the code asks for and the table lacks.
/// Each names the file, and the row and the column where there is one.
std::vector<std::string> Problems(const CSVReader& table);

/// The rules of a table; none for a table that has none, such as one made from a text.
const Rule* FindRule(std::string_view table);
/// Whether a name is the stem followed by digits: "level_12" of "level_".
bool IsNumbered(std::string_view name, std::string_view stem);
/// Whether a key of the key line is that column, or one of its numbered columns.
bool Matches(const Column& column, std::string_view key);
/// The key line's names that a declared column stands for.
std::vector<std::string> KeysOf(const CSVReader& table, const Column& column);
/// A file cut after its heading has an empty line where the key line was.
bool HasKeyLine(const CSVReader& table);
bool IsNone(std::string_view cell);
/// What is wrong with a cell; none when it is what the code reads it as.
std::optional<std::string> Fault(const Column& column, std::string_view cell);
/// "tables/NAME.csv, row ID, column COLUMN".
std::string Where(const CSVReader& table, int row, std::string_view column);
/// The rows that the game asks for and the table lacks, the first by its id.
std::string NoRows(const CSVReader& table, const std::vector<int>& missing);

}  // namespace game::TableRules
