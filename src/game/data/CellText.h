#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Reads the small texts that table cells and stored values are made of.
namespace game::CellText {

/// A decimal number, with an optional sign and blanks around it.
std::optional<int> ToInt(std::string_view text);
std::optional<float> ToFloat(std::string_view text);
/// Empty pieces stay, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);

}  // namespace game::CellText
