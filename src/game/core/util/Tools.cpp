#include "game/core/util/Tools.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/platform/Input.h"
#include "engine/scene/Node.h"

namespace game::Tools {
namespace {

const engine::Vec2 kDesignSize{1280, 720};

/// The number that the float stands for: its first seven digits, without the binary noise behind them.
double AsWritten(float value) {
    const std::string digits = fmt::format("{:.7g}", value);
    double written = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), written);
    return written;
}

std::string WithoutTrailingZeros(double value) {
    std::string text = fmt::format("{:.8f}", value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text == "-0" ? "0" : text;
}

}  // namespace

std::string getPercentToFloat(float value) {
    return WithoutTrailingZeros(AsWritten(value) * 100) + "%";
}

std::string GetTwoValueAdd(float a, float b) {
    return WithoutTrailingZeros(AsWritten(a) + AsWritten(b));
}

void setFitBGScale(engine::Node& background) {
    const engine::Vec2 ratio = engine::Screen::Size() / kDesignSize;
    background.SetLocalScale(engine::Vec3(std::max(ratio.x, ratio.y)));
}

}  // namespace game::Tools
