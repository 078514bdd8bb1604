#pragma once

// What the screens of this folder need beyond `Widgets`. A path that leads nowhere throws.

#include <string>
#include <string_view>
#include <vector>

#include "game/core/GameDefine.h"
#include "game/menu/Widgets.h"

namespace game::ScreenParts {

using namespace Widgets;

void SetPicture(const engine::Node& root, std::string_view path, const std::string& sprite);

/// A shown copy of a hidden pattern, as the last child of `parent`.
engine::Node* AddCopy(const engine::Node& pattern, engine::Node& parent);

/// Sets a reward's frame and icon on the two images.
void SetRewardPictures(const engine::Node& cell, std::string_view framePath, std::string_view iconPath,
                       const GameDefine::ObjectInfo& reward);
/// Shows a panel with the gun's picture on its child "Icon" and its name on "Name".
void ShowGun(engine::Node& panel, int gunId);
/// Replaces the cells under `parent` with one copy of `pattern`, an `AwardItem`, for each reward. The pattern may be
/// one of the children.
void FillAwardCells(engine::Node& parent, const engine::Node& pattern,
                    const std::vector<GameDefine::ObjectInfo>& rewards);

/// Tells the player, and everything that shows what the player owns, that a reward was paid.
void AnnounceClaim();

}  // namespace game::ScreenParts
