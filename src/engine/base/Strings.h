#pragma once

// Number and text conversions that ignore the locale. For formatting at large, use fmt.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

/// At most 7 significant digits and no trailing zeros: "5", "12.75".
std::string ToText(float value);
std::string ToText(int value);
/// Exactly `decimals` places, rounding the 7-digit decimal form half away from zero (2.675 gives "2.68").
std::string ToFixed(float value, int decimals);

// The whole text must be the number; surrounding blanks and a leading plus are allowed.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

/// Keeps empty pieces, so the empty text gives one.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string_view Trim(std::string_view text);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
/// ASCII letters only.
std::string ToLower(std::string_view text);
inline bool Contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}

/// The type's name as it is written in C++.
std::string TypeName(const std::type_info& type);

}  // namespace engine
