#pragma once

#include <string>

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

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
/// Writes a value as it is and as the next level makes it. Only a value that changes is drawn as a gain, in green with
/// a green arrow; one that stays is drawn plain, so that a row such as "1 » 1" does not read as a gain. The arrow may
/// be null.
void ShowChange(engine::Text& now, engine::Text& next, engine::Image* arrow, std::string nowText, std::string nextText);
/// Shows a particle effect from its beginning.
void PlayEffect(engine::Node& effect);

}  // namespace game::UpgradeWidgets
