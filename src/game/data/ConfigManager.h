#pragma once

#include <string_view>
#include <vector>

#include "game/data/CSVReader.h"

/// Finds the tables whose names are only known at run time, such as "level_12" and "sign_in_30".
namespace game::ConfigManager {

/// A name that is no table's is logged and gives an empty table.
CSVReader& GetCsvData(std::string_view csvfile);
std::vector<std::string_view> TableNames();

}  // namespace game::ConfigManager
