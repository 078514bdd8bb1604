#pragma once

#include "engine/scene/Component.h"

namespace game {

class PlayerData;

/// The airstrike button, with its count in the child "BombNumText". Bind its click to `PlaySkillClick`.
class PlaySkills : public engine::Component {
public:
    static void Describe(engine::ComponentType<PlaySkills>& type);

    /// Asks the role to call the strike, or opens the shop when none is left.
    void PlaySkillClick();
    void SetButtonVisiable(bool visible);

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    void SkillRelease();
    engine::Routine DropBombs();
    void BuyItemsSucess();
    void updateUIData();
    void ShowCount();

    int m_curNum = 0;
    int m_packSize = 0;  ///< Strikes in one purchase.
    engine::Handle<PlayerData> m_playerdata;
};

}  // namespace game
