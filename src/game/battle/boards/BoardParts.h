#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/battle/drops/DropItem.h"
#include "game/core/GameDefine.h"

namespace engine {
class Node;
}

/// What the boards that close a battle have in common. Paths are from the board's node.
namespace game::BoardParts {

void SetText(const engine::Node& board, std::string_view path, std::string text);
/// Stops the battle's music, and plays that sound on the board's own source.
void PlayTheme(const engine::Node& board, std::string_view soundID);

/// Writes a VIP bonus (0.2 gives "+20%") on the label at `path`, or hides the label from other players.
void ShowVipBonus(const engine::Node& board, std::string_view path, float bonus);
/// The amounts as given, with the VIP labels beside them.
void ShowMoney(const engine::Node& board, std::string gold, int diamonds);
void ListDrops(const engine::Node& board, const std::vector<DropItem>& drops);

int DroppedDiamonds();
/// An amount raised by a bonus, and cut to a whole number.
int WithBonus(float amount, float bonus);
/// The board's rewards as objects to be owed; a luck bag stays an item of its own id.
std::vector<GameDefine::ObjectInfo> Rewards(int gold, int diamonds, const std::vector<DropItem>& drops);

}  // namespace game::BoardParts
