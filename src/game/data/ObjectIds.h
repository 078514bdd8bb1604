#pragma once

/// Ids that stand for things that are not bag items wherever an item id picks an icon or names a drop or a reward.
namespace game::ObjectIds {

inline constexpr int kLuckBag = 1234;
inline constexpr int kEnergy = 7777;
inline constexpr int kDiamonds = 8888;
inline constexpr int kGold = 9999;

}  // namespace game::ObjectIds
