/*
 * Small helpers for upgrade screens: two open a pop-up through PopUiManager, the others make or
 * write texts or restart an effect on nodes that the caller passes in. They keep no state between
 * calls.
 */
#include "game/menu/UpgradeWidgets.h"

#include "engine/base/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/util/Tools.h"
#include "game/economy/BuyManager.h"
#include "game/menu/PopUiManager.h"
#include "game/menu/Widgets.h"

namespace game::UpgradeWidgets {
namespace {

const engine::Color kGain = engine::Color::FromBytes(0x6B, 0xD1, 0x6B);
const engine::Color kSame = engine::Color::FromBytes(0xEE, 0xF2, 0xF5);
const engine::Color kSameArrow = engine::Color::FromBytes(0x5C, 0x6B, 0x7C);

}  // namespace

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

void ShowChange(engine::Text& now, engine::Text& next, engine::Image* arrow, std::string nowText,
                std::string nextText) {
    // Compared before the texts are moved away, since a moved-from string need not keep its value.
    // What counts is the text as shown: two values that are rounded to the same text are drawn as
    // unchanged.
    const bool gains = nowText != nextText;
    now.SetText(std::move(nowText));
    next.SetText(std::move(nextText));
    next.SetColor(gains ? kGain : kSame);
    if (arrow) arrow->SetColor(gains ? kGain : kSameArrow);
}

void PlayEffect(engine::Node& effect) {
    // Switching on an effect that is already active would change nothing, so it is switched off
    // first.
    effect.SetActive(false);
    effect.SetActive(true);
}

}  // namespace game::UpgradeWidgets
