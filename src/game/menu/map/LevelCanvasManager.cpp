/*
 * Swaps the map's board between a level's details and the item board, and adds the star chest and
 * its page from templates. The item board's own active flag is the only record of which view is
 * open: both ways back read it, and each swap goes through ShowItemBoard, which keeps the four
 * panels in step.
 */
#include "game/menu/map/LevelCanvasManager.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"
#include "engine/ui/Rect.h"
#include "game/core/EventName.h"
#include "game/menu/navigation/MainFunc.h"

namespace game {
namespace {

engine::Node* AddWidget(engine::Node* background, const std::string& name, engine::Vec2 place) {
    const engine::Handle widget = engine::Instantiate("mainUI/" + name, background);
    // The copy takes the template's bare name, so it can be found by that name under the
    // background.
    widget->SetName(name);
    widget->Require<engine::Rect>()->SetAnchoredPosition(place);
    return widget;
}

}  // namespace

void LevelCanvasManager::Describe(engine::ComponentType<LevelCanvasManager>& type) {
    type.Operation("OpenItemChoose", &LevelCanvasManager::OpenItemChoose);
    type.Operation("ItemChooseReturn", &LevelCanvasManager::ItemChooseReturn);
}

void LevelCanvasManager::OnCreate() {
    engine::Node* background = GetNode()->Require("background");
    const engine::Node* board = background->Require("infoBoard");
    m_itemChoose = board->Require("itemChoose");
    m_levelInfo = board->Require("info");
    m_unLockInfo = board->Require("unlockInfo");
    m_startFight = board->Require("itemBattleButton");

    // The chest lies on the map, under the item board; its page covers both.
    AddWidget(background, "StarAward", {145.5f, 178.2f})->SetSiblingIndex(board->SiblingIndex());
    AddWidget(background, "StarAwardPg", {3, -1});
}

void LevelCanvasManager::OnEnable() {
    // Listens only while the map is enabled; OnDisable undoes it.
    ListenOn(GetNode(), EventName::MAINMENUBACK, &LevelCanvasManager::backFormLevel);
}

void LevelCanvasManager::OnDisable() {
    UnlistenOn(GetNode(), EventName::MAINMENUBACK);
}

void LevelCanvasManager::ItemChooseReturn() {
    // LevelManager calls this on each choice, so with the board closed it must leave the detail
    // panels alone: a locked chapter keeps `unlockInfo` hidden.
    if (m_itemChoose->IsActiveSelf()) ShowItemBoard(false);
}

void LevelCanvasManager::backFormLevel() {
    m_itemChoose->IsActiveSelf() ? ShowItemBoard(false) : MainFunc::back();
}

void LevelCanvasManager::ShowItemBoard(bool shown) {
    m_levelInfo->SetActive(!shown);
    m_unLockInfo->SetActive(!shown);
    m_startFight->SetActive(shown);
    m_itemChoose->SetActive(shown);
}

}  // namespace game
