#pragma once

namespace game {

/// Registers the shop, the pop-ups that sell things, the redeem window and the bridges to the phone and the network.
void RegisterEconomyComponents();

}  // namespace game
