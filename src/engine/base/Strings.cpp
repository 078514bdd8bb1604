/*
 * Converts between numbers and text and does small text edits, with no locale involved. The three
 * integer and float parsers share ParseWhole, which trims, drops a plus and insists that nothing
 * is left over. ToFixed leans on both directions: it prints with ToText, parses that back as a
 * double and rounds the result.
 */
#include "engine/base/Strings.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <memory>

namespace engine {
namespace {

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    text = Trim(text);
    // std::from_chars refuses a leading plus, so "+5" is cut to "5". "+-5" keeps its plus and is
    // therefore rejected instead of being read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Catches empty and out-of-range input through `error`, and leftovers such as the "a" of "12a"
    // through `stop`.
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

}  // namespace

std::string ToText(float value) {
    // The test for zero also catches negative zero, which would print as "-0".
    return value == 0 ? "0" : fmt::format("{:.7G}", value);
}

std::string ToText(int value) {
    return std::to_string(value);
}

std::string ToFixed(float value, int decimals) {
    // Scaling the decimal form keeps a written half, such as 2.675, from falling to its binary neighbour below.
    const double decimal = ParseWhole<double>(ToText(value)).value_or(value);
    const double scale = std::pow(10.0, decimals);
    // The tiny factor lifts products that land just under a half: 2.675 at two decimals becomes
    // about 267.5, rounds to 268 and gives 2.68.
    const double rounded = std::round(decimal * scale * (1 + 1e-12)) / scale;
    // Turns negative zero into plain zero, so -0.001 at two decimals is "0.00" and not "-0.00".
    return fmt::format("{:.{}f}", rounded == 0 ? 0.0 : rounded, decimals);
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseWhole<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseWhole<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    const auto number = ParseWhole<float>(text);
    // std::from_chars accepts "inf" and "nan", which are turned down here.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::to_string(fmt::join(pieces, separator));
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    // For text of blanks alone the search gives npos, so min() removes everything; below, npos + 1
    // wraps to 0 and the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would match at 0 forever. Inserted text is not searched again, so replacing
    // "a" with "aa" ends.
    for (std::size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return lower;
}

std::string TypeName(const std::type_info& type) {
    // __cxa_demangle allocates with malloc, hence std::free as the deleter. It returns null on
    // failure, and the raw name is used then.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

}  // namespace engine
