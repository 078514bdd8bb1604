#pragma once

#include "engine/scene/Component.h"

namespace game {

/// The root of the battle's HUD.
class BattleUIManager : public engine::Component {
public:
    /// Who holds the touch mask; a lower value outranks a higher one.
    enum class HideMaskType : int {
        E_Top = -100,
        E_Camera = 0,
        E_CameraRoot = 1,
        E_PlayerRoot = 2,
        E_Player = 3,
        E_GameMode = 4,
        E_EnemyMan = 5,
        E_BulletEffect = 6,
        E_Reborn = 7,
        E_Pause = 8,
        E_HP = 9,
        E_BulletBtn = 10,
        E_Arrive = 11,
        E_commom = 12,
    };

    /// Null outside a battle.
    static BattleUIManager* Instance();

    /// Hides or shows the mask that blocks the controls, unless a higher rank holds it.
    void HideEventMask(bool hide, HideMaskType level);
    /// Goes back to normal ammunition, and returns an unfired special magazine to the bag.
    void GameOver();
};

}  // namespace game
