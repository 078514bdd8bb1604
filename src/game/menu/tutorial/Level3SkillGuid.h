#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/menu/tutorial/LiftedControl.h"

namespace game {

/// On `GUIDSKILL`, stops the battle and holds up a control of the HUD until the airstrike is called.
class Level3SkillGuid : public engine::Component {
public:
    /// `name` is a child of the control panel.
    void GuidSkill(const std::string& name);
    void SendSkill();

private:
    void OnCreate() override;

    engine::Handle<engine::Node> m_guid;
    LiftedControl m_lifted;
};

}  // namespace game
