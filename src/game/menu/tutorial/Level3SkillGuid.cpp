#include "game/menu/tutorial/Level3SkillGuid.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/core/EventName.h"
#include "game/core/PauseGameManager.h"

namespace game {

using namespace engine;

void Level3SkillGuid::OnCreate() {
    m_guid = Instantiate("battleui/GuideCanvas");
    m_guid->SetActive(false);
    Listen(EventName::GUIDSKILL, &Level3SkillGuid::GuidSkill);
    Listen(EventName::RELEASSKILL, &Level3SkillGuid::SendSkill);
}

void Level3SkillGuid::GuidSkill(const std::string& name) {
    if (!m_guid || m_lifted.StandIn()) return;
    Node& control = *Handle(Scene::Find("joyStickControl"))->Require(name);
    control.SetActive(true);

    m_guid->Require<Text>("guideSystem/normalSmallBoard_4/boardText")->SetText("Experience full-screen bombing!");
    m_guid->SetActive(true);
    // The canvas has only just been activated, and Lift fits the control by screen boxes, which
    // need a current layout.
    Ui::UpdateLayout();
    m_lifted.Lift(control, *m_guid->Require("guideSystem"));
    PauseGameManager::Instance().PauseGame();
}

void Level3SkillGuid::SendSkill() {
    if (!m_lifted.StandIn()) return;
    // Must come before the canvas is destroyed: the control is a child in it and would go too.
    m_lifted.PutBack();
    PauseGameManager::Instance().ResumeGame();
    m_guid->DestroyNow();
}

}  // namespace game
