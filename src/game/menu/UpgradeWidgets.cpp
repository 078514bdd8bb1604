#include "game/menu/UpgradeWidgets.h"

#include "engine/base/Strings.h"
#include "game/core/util/Tools.h"
#include "game/economy/BuyManager.h"
#include "game/menu/PopUiManager.h"
#include "game/menu/Widgets.h"

namespace game::UpgradeWidgets {

void ShowMaterialShortage() {
    PopUiManager::GetInstance().ShowPresentPopUI(PopUiManager::EN_PopType::e_CustomDialog,
                                                 "Insufficient upgrade materials, please go to the level to collect!");
}

void OfferGold() {
    PopUiManager::GetInstance().ShowPopUI(PopUiManager::EN_PopType::e_ABigGold, true);
}

void WritePackPrice(const engine::Node* button, EN_KindType pack) {
    Widgets::Write(button, "price", engine::ToText(BuyManager::GetInstance().GetKindsById(pack).goodPrice));
}

std::string ChanceText(float chance) {
    return chance < 1 ? Tools::getPercentToFloat(chance) + " success" : "";
}

void PlayEffect(engine::Node& effect) {
    effect.SetActive(false);
    effect.SetActive(true);
}

}  // namespace game::UpgradeWidgets
