#pragma once

#include <string>

namespace engine {
class Node;
}

namespace game {
enum class EN_KindType : int;
}

/// What the equipment screen and the gun's part panel have in common.
namespace game::UpgradeWidgets {

void ShowMaterialShortage();
void OfferGold();
/// Writes a pack's price on the button's child "price".
void WritePackPrice(const engine::Node* button, EN_KindType pack);
/// Empty for an upgrade that cannot fail.
std::string ChanceText(float chance);
/// Shows a particle effect from its beginning.
void PlayEffect(engine::Node& effect);

}  // namespace game::UpgradeWidgets
