#pragma once

namespace game {

void RegisterLiveComponents();

}  // namespace game
