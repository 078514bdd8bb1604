#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/CSVReader.h"

namespace game::TableRules {

/// Loads a table and tests its cells by the rules declared for it in TableRules.cpp. A problem in a table that the
/// game cannot do without stops the game as a strict read does; in any other it is logged as an error once, and the
/// table is read as forgivingly as ever.
CSVReader Load(std::string_view name);

/// The cells of a table that break its rules: a cell that is not the kind of number that its column holds, or outside
/// the column's range, and a row that ends before a column. Each names the file, the row and the column. A table that
/// the code reads by index must also have a row.
std::vector<std::string> CheckCells(const CSVReader& table);
/// The declared columns that the key line lacks, and the columns of the key line that the rules do not declare. A
/// shipped table must have them all; one made for a test may leave out what it does not need, since a missing column
/// reads as none.
std::vector<std::string> CheckColumns(const CSVReader& table);
/// The cells that name a row of another table, or a file, that is not there. Loads the tables that they name, but for
/// those that `broken` names: they stopped the game as they loaded, and their rows are not looked for.
std::vector<std::string> CheckReferences(const CSVReader& table, const std::set<std::string, std::less<>>& broken = {});

/// What is wrong with that read of `column`, by the table's rules: a column that they do not declare, or
/// declare as what this read cannot take. None for a table made from a text, which has no name.
std::optional<std::string> CheckRead(const CSVReader& table, std::string_view column, CSVReader::Reading read);

}  // namespace game::TableRules
