#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/CSVReader.h"

/// What the check holds the tables to beyond what the game tests as it loads them (`game::TableRules::Problems`):
/// the key lines, what the cells name in other tables and files, and each read of a run.
namespace playtest {

/// The declared columns that the key line lacks, and the columns of the key line that the rules do not declare. A
/// shipped table must have them all; one made for a test may leave out what it does not need, since a missing column
/// reads as none.
std::vector<std::string> CheckColumns(const game::CSVReader& table);
/// The cells that name a row of another table, or a file, that is not there. Loads the tables that they name, but for
/// those that `broken` names: they stopped the game as they loaded, and their rows are not looked for.
std::vector<std::string> CheckReferences(const game::CSVReader& table,
                                         const std::set<std::string, std::less<>>& broken = {});

/// What is wrong with that read of `column`, by the table's rules: a column that they do not declare, or
/// declare as what this read cannot take. None for a table made from a text, which has no name.
std::optional<std::string> CheckRead(const game::CSVReader& table, std::string_view column,
                                     game::CSVReader::Reading read);

}  // namespace playtest
