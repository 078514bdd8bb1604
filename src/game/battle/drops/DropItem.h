#pragma once

#include <string>

namespace game {

/// What a killed enemy leaves for the battle's tally.
struct DropItem {
    std::string ToString() const { return std::to_string(itemId) + " " + std::to_string(itemCount); }

    int itemId = 0;
    int itemCount = 0;
};

}  // namespace game
