#pragma once

#include "engine/scene/Node.h"

namespace game {

/// The ways out of a battle. The boards and the pause panel carry one each, and bind their buttons to it.
class RsetScene : public engine::Component {
public:
    static void Describe(engine::ComponentType<RsetScene>& type);

    /// Plays the level again, for its energy; with too little, opens the energy offer and stays.
    void ReSetScene();
    void ReturnChoose();
    void SucessReturnChoose();
    /// In the endless mode this also pays the run.
    void PauseReturnChoose();
    /// For a scripted end of a level.
    static void DirectorReturn();
    /// To the level map.
    static void ReturnAdventure();
    /// To the menu, with none of the tidying up.
    void ReturnWeaponIntensify();
    /// What every way to the menu does: forgets the battle's counters, asks for the scene and gives up one pause.
    static void LeaveForMenu();
    /// Moves the tutorial on if the level was won, and otherwise back to the start of its lesson.
    static void GuideFinish();

    static inline bool isPass = false;  ///< The battle being left was won.

private:
    void OnCreate() override;
    void OnEnable() override;
    void nextLevel();
    void ShowNeedEnergy();

    engine::Handle<engine::Node> m_energyGo;
    engine::Handle<engine::Node> m_onceImage;
};

}  // namespace game
