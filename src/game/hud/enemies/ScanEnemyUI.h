#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Rect;
}

namespace game {

/// The screen's side of the dark-kill scan: its bar and verdict, the escape warning and the count of killed targets.
class ScanEnemyUI : public engine::Component {
public:
    enum class EnemyType : int { T_None = 0, T_Scaning = 1, T_NotTarget = 2, T_Target = 3, T_Dead = 4 };

    static constexpr float kScanSeconds = 2;

    void ShowScanUI(EnemyType state);
    void ShowKillNum(bool show) { ShowPart("TargetKillNum", show); }
    void ShowWarning(bool show) { ShowPart("EscapeWarning", show); }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnLateFrame() override;

    engine::Node* GetScanUI() const { return GetNode(); }
    void EventEnemyDead();
    void ShowCounter();
    void ShowPart(const char* name, bool show);
    void SetBarWidth(float width);

    int m_KillTotalNum = 0;
    int m_KillCurNum = 0;
    engine::Handle<engine::Rect> progressBar;
    float m_ScanPrecent = 0;  ///< The bar's present width.
    float m_ScanTotalWidth = 0;
    EnemyType m_enemyType = EnemyType::T_None;
};

}  // namespace game
