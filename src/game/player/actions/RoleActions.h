#pragma once

#include <memory>
#include <vector>

#include "game/player/actions/BaseAction.h"

namespace game {

/// The role's fifteen actions, all inactive, in the order in which the state machine visits them.
std::vector<std::unique_ptr<BaseAction>> MakeRoleActions(const BaseAction::Owner& owner);

}  // namespace game
