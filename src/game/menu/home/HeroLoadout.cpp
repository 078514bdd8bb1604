/*
 * Shows the hero's level, experience, power and five worn pieces, and opens the equipment screen
 * at a chosen slot. Refresh redraws everything from the profile, when the component is enabled and
 * at each PLAYERDATACHANGE, so nothing is stored here.
 */
#include "game/menu/home/HeroLoadout.h"

#include <fmt/format.h>

#include "engine/scene/ComponentType.h"
#include "engine/ui/Image.h"
#include "game/menu/Widgets.h"
#include "game/menu/equipment/EquipManager.h"
#include "game/menu/equipment/EquipUIData.h"
#include "game/menu/home/PlayerDetail.h"
#include "game/menu/navigation/MainFunc.h"
#include "game/profile/PlayerDataManager.h"
#include "game/profile/gear/HeroData.h"

namespace game {

using namespace Widgets;

void HeroLoadout::Describe(engine::ComponentType<HeroLoadout>& type) {
    type.Operation("OpenEquipment", &HeroLoadout::OpenEquipment);
}

void HeroLoadout::OnEnable() {
    Listen(EventName::PLAYERDATACHANGE, &HeroLoadout::Refresh);
    Refresh();
}

void HeroLoadout::Refresh() {
    ShowLevel();
    Write(GetNode(), "power", fmt::format("{:.0f}", PlayerDetail::CombatPower()));
    for (int slot = 0; slot < EquipUIData::kSlots; ++slot) {
        const EquipUIData piece(slot);
        const engine::Node* tile = GetNode()->Require(fmt::format("gear/worn_{}", slot));
        Write(tile, "level", fmt::format("Lv.{}", piece.m_mainData.m_level));
        Show(tile, "canUpgrade", piece.CheckUpgradeCondition());
    }
}

void HeroLoadout::ShowLevel() const {
    const PlayerDataManager& profile = PlayerDataManager::GetInstance();
    const HeroData& hero = *profile.m_playerData;
    // A need of zero or less marks the top level. The bar is then full and the division by that
    // need is skipped; otherwise 50 of 200 fills a quarter.
    const bool isTopLevel = hero.hero_MaxEXP <= 0;
    Write(GetNode(), "heroLevel", fmt::format("LEVEL {}", profile.GetPlayerLevel()));
    Write(GetNode(), "experience", isTopLevel ? "MAX" : fmt::format("{} / {}", hero.hero_cur_EXP, hero.hero_MaxEXP));
    GetNode()
        ->Require<engine::Image>("experienceBar/Fill")
        ->SetFillAmount(isTopLevel ? 1 : static_cast<float>(hero.hero_cur_EXP) / hero.hero_MaxEXP);
}

void HeroLoadout::OpenEquipment(int slot) {
    // Goes first, because the equipment screen selects slot 0 when enabled and would replace an
    // earlier choice.
    MainFunc::gotoEquip();
    EquipManager::Instance->SelectEquipFun(slot);
}

}  // namespace game
