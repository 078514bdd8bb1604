#include "game/core/util/Tools.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <utility>

#include "engine/platform/Input.h"
#include "engine/scene/Node.h"

namespace game::Tools {
namespace {

const engine::Vec2 kDesignSize{1280, 720};

/// A decimal number, `digits` x 10^`exponent`, as a person would write the float: its first seven digits, without
/// the binary noise behind them. Worked with as decimals, a sum or a percentage keeps every digit that it has.
struct Decimal {
    __int128 digits = 0;
    int exponent = 0;
};

Decimal AsWritten(float value) {
    if (!std::isfinite(value) || value == 0) return {};
    // "d.dddddde-NN": seven digits and the power of ten of the first.
    const std::string text = fmt::format("{:.6e}", value);
    const std::size_t mark = text.find('e');
    Decimal written;
    for (char digit : text.substr(0, mark)) {
        if (digit >= '0' && digit <= '9') written.digits = written.digits * 10 + (digit - '0');
    }
    if (text.front() == '-') written.digits = -written.digits;
    int power = 0;
    std::from_chars(text.data() + mark + (text[mark + 1] == '+' ? 2 : 1), text.data() + text.size(), power);
    written.exponent = power - 6;
    return written;
}

/// Both at the smaller exponent. Seven digits leave room for 31 more places; a term smaller than that is dropped.
Decimal Sum(Decimal a, Decimal b) {
    if (a.exponent < b.exponent) std::swap(a, b);
    constexpr int kRoom = 31;
    if (a.digits == 0 || a.exponent - b.exponent > kRoom) return a.digits == 0 ? b : a;
    for (; a.exponent > b.exponent; --a.exponent) a.digits *= 10;
    return {a.digits + b.digits, b.exponent};
}

std::string WithoutTrailingZeros(Decimal value) {
    const bool isNegative = value.digits < 0;
    unsigned __int128 magnitude = isNegative ? -static_cast<unsigned __int128>(value.digits) : value.digits;
    for (; magnitude != 0 && magnitude % 10 == 0 && value.exponent < 0; magnitude /= 10) ++value.exponent;
    std::string text;
    do {
        text.insert(text.begin(), static_cast<char>('0' + static_cast<int>(magnitude % 10)));
        magnitude /= 10;
    } while (magnitude != 0);
    if (text == "0") return text;
    if (value.exponent >= 0) {
        text.append(value.exponent, '0');
    } else {
        const std::size_t places = -value.exponent;
        if (text.size() <= places) text.insert(0, places - text.size() + 1, '0');
        text.insert(text.size() - places, 1, '.');
    }
    return isNegative ? "-" + text : text;
}

}  // namespace

std::string getPercentToFloat(float value) {
    Decimal percent = AsWritten(value);
    percent.exponent += 2;
    return WithoutTrailingZeros(percent) + "%";
}

std::string GetTwoValueAdd(float a, float b) {
    return WithoutTrailingZeros(Sum(AsWritten(a), AsWritten(b)));
}

void setFitBGScale(engine::Node& background) {
    const engine::Vec2 ratio = engine::Screen::Size() / kDesignSize;
    background.SetLocalScale(engine::Vec3(std::max(ratio.x, ratio.y)));
}

}  // namespace game::Tools
