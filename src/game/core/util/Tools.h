#pragma once

#include <string>

namespace engine {
class Node;
}

namespace game::Tools {

/// Turns a table's "none" (-1) into 0.
constexpr int getEffectiveValue(int value) {
    return value == -1 ? 0 : value;
}

/// 0.125 gives "12.5%".
std::string getPercentToFloat(float value);
/// The sum as a person would work it out from the printed values: 0.1 and 0.2 give "0.3".
std::string GetTwoValueAdd(float a, float b);
/// Scales a background made for 1280x720 until it covers the screen.
void setFitBGScale(engine::Node& background);

}  // namespace game::Tools
