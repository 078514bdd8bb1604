/*
 * Fills the hero's information board: combat power on top, then a tab of properties and a tab of
 * play statistics. Each showing runs UpdateUI, which writes the rows of both tabs from the profile
 * and the save, then selects the first. Changing tabs afterwards only switches visibility, so the
 * figures stay as they were when the board was shown.
 */
#include "game/menu/home/PlayerDetail.h"

#include <cmath>

#include "engine/base/Strings.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/controls/Toggle.h"
#include "game/data/Tables.h"
#include "game/menu/Widgets.h"
#include "game/player/guns/HeroWeaponData.h"
#include "game/profile/PlayerDataManager.h"
#include "game/profile/save/SaveManager.h"

namespace game {
namespace {

using engine::ToText;

// Each row path must lead to a node with a "greenInfo" child, which takes the value.
void WriteRow(const engine::Node* panel, std::string_view row, std::string value) {
    Widgets::Write(panel->Require(row), "greenInfo", std::move(value));
}

// Takes a share, not a percentage: 0.25 becomes 25 before the sign is added.
std::string Percent(float share) {
    return ToText(share * 100) + "%";
}

/// A level's name begins with its place on the map, such as "3-2".
std::string FurthestLevel() {
    const std::string& name = level::Instance().getById(SaveManager::Instance().getGeneralMaxLevel(), "name");
    // Cuts at the first space, so "3-2 Harbour" gives "3-2". A name without a space comes back
    // whole, since find then returns npos.
    return name.substr(0, name.find(' '));
}

}  // namespace

void PlayerDetail::Describe(engine::ComponentType<PlayerDetail>& type) {
    type.Operation("ShowCurInfo", &PlayerDetail::ShowCurInfo);
}

float PlayerDetail::CombatPower() {
    const PlayerDataManager& profile = PlayerDataManager::GetInstance();
    // A hero_ID of 0 leaves the equipment out, but the guns still count.
    float power = profile.m_playerData->hero_ID != 0 ? profile.m_playerData->hero_Equip_combat_add : 0;
    for (const auto& gun : profile.m_weaponData) {
        // Empty places, whether null or with an id of 0 or less, add nothing. Equipment worth 120
        // with guns of 300 and 250 makes 670.
        if (gun && gun->wpn_ID > 0) power += gun->Weapon_all_combat();
    }
    return power;
}

void PlayerDetail::OnCreate() {
    m_properPanel = GetNode()->Require("roleInfoBoard/PanelPropertyInfo");
    m_statisPanel = GetNode()->Require("roleInfoBoard/PanelStatisInfo");
}

void PlayerDetail::UpdateUI() {
    Widgets::Write(GetNode(), "roleInfoBoard/fightInfoText", ToText(CombatPower()));
    ShowProperties();
    ShowStatistics();
    // Comes with each showing, so a tab chosen earlier is not kept.
    ShowCurInfo(Properties);
}

// An id that is neither tab hides both panels. The toggles are set along with the panels, so a
// call from code such as UpdateUI leaves tabs and panels in agreement.
void PlayerDetail::ShowCurInfo(int id) {
    curInfoId = id;
    m_properPanel->SetActive(id == Properties);
    m_statisPanel->SetActive(id == Statistics);
    GetNode()->Require<engine::Toggle>("roleInfoBoard/tabs/propertyTab")->SetOnSilently(id == Properties);
    GetNode()->Require<engine::Toggle>("roleInfoBoard/tabs/statisTab")->SetOnSilently(id == Statistics);
}

void PlayerDetail::ShowProperties() const {
    const HeroData& hero = *PlayerDataManager::GetInstance().m_playerData;
    WriteRow(m_properPanel, "TextHp/hpInfoPanel", ToText(hero.hero_total_HP));
    WriteRow(m_properPanel, "TextDef/defenseInfoPanel", ToText(hero.hero_total_def));
    WriteRow(m_properPanel, "TextSpeed/moveInfoPanel", ToText(hero.hero_total_speed));
    // Critical, weapon and item power are held as shares and go through Percent; health, defence
    // and speed are written as they are.
    WriteRow(m_properPanel, "TextCri/criInfoPanel", Percent(hero.hero_total_crit));
    WriteRow(m_properPanel, "TextWapenHurt/weapenhurtPanel", Percent(hero.hero_total_wpn));
    WriteRow(m_properPanel, "TextItemPower/itemPowerPanel", Percent(hero.hero_total_item_power));
    // The sign is dropped, so a cooldown change of -5 reads as 5.
    WriteRow(m_properPanel, "TextItemCd/itemCdPanel", ToText(std::abs(hero.hero_total_item_cool)));
}

// Kills and head shots come from the profile's record, the other rows from the save.
void PlayerDetail::ShowStatistics() const {
    const GameDefine::P_GameData& record = PlayerDataManager::GetInstance().P_gameData;
    SaveManager& save = SaveManager::Instance();
    WriteRow(m_statisPanel, "TextKill/killInfoPanel", ToText(record.m_KillNum));
    WriteRow(m_statisPanel, "TextHeadShoot/headShootInfoPanel", ToText(record.m_HeadShootNum));
    WriteRow(m_statisPanel, "TextLevelStar/levelStarInfoPanel", ToText(save.GetAllStarCount()));
    WriteRow(m_statisPanel, "TextPassLevel/passLeveltPanel", ToText(save.loadSuccessNum()));
    WriteRow(m_statisPanel, "TextMaxLevel/maxLevelPanel", FurthestLevel());
    WriteRow(m_statisPanel, "TextLevelFail/levelFailPanel", ToText(save.loadFailNum()));
    WriteRow(m_statisPanel, "TextMaxKill/maxKillPanel", ToText(save.loadCommboNum()));
}

}  // namespace game
