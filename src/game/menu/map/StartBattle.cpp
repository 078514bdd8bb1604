/*
 * The button's label and the payment both take the price from the level table, by the level number
 * held in GlobalData at that moment. Starting a battle pays first, then records the replay mark
 * and the mode in GlobalData, and only then loads the scene.
 */
#include "game/menu/map/StartBattle.h"

#include <fmt/format.h>

#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"
#include "game/data/Tables.h"
#include "game/menu/GuideCodes.h"
#include "game/menu/Widgets.h"
#include "game/profile/energy/EnergyMgr.h"
#include "game/profile/save/SaveManager.h"

namespace game {
namespace {

// Marks a level without a price. It hides the label and has to become 0 before it reaches
// UseEnergy.
constexpr int kFree = -1;

int EnergyCost() {
    return level::Instance().getIntById(GlobalData::levelNum(), "energy");
}

}  // namespace

void EnterChoose::Describe(engine::ComponentType<EnterChoose>& type) {
    type.Operation("EnterChooseItem", &EnterChoose::EnterChooseItem);
}

void EnterChoose::EnterChooseItem() {
    GuideCodes::Send(GuideCodes::Finish::ItemBoardOpened);
    Widgets::PlayClick();
}

void StartBattle::Describe(engine::ComponentType<StartBattle>& type) {
    type.Operation("StartLoading", &StartBattle::StartLoading);
}

void StartBattle::ShowNeedEnergy() {
    const int cost = EnergyCost();
    Widgets::Show(GetNode(), "Energy", cost != kFree);
    if (GetNode()->Find("Energy/Text")) Widgets::Write(GetNode(), "Energy/Text", fmt::format("-{}", cost));
}

void StartBattle::StartLoading() {
    const int cost = EnergyCost();
    // Has to come before any change to GlobalData, since a refusal returns from here.
    if (!EnergyMgr::Instance().UseEnergy(cost == kFree ? 0 : cost)) {
        return EnergyMgr::Instance().ShowBuyBoard("Insufficient motivation");
    }

    // Only a battle that starts is a replay: the mark outlives a refused start (docs/decisions.md).
    const int status = SaveManager::Instance().loadLevelStatusForLevel(GlobalData::levelNum());
    if (status == LevelData::FinishLevel) GlobalData::m_isfinishLevel = true;
    // MainFunc::initEnterLevel reads this mode after the battle to choose the screen to reopen,
    // here the level map.
    GlobalData::SetModeType(EN_MODETYPE::E_Adventure);
    engine::Scene::Load("loading");
    GuideCodes::Send(GuideCodes::Finish::BattleStarted);
}

}  // namespace game
