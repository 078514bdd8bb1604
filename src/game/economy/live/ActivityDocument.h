#pragma once

#include <vector>

#include "engine/base/Value.h"
#include "game/economy/live/UDAct.h"

namespace game {

/// Every element of an activity document (docs/content/live.md), in order. Throws when any of them is malformed.
std::vector<UDAct> ReadActivityDocument(const engine::Value& document);

}  // namespace game
