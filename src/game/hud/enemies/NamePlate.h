#pragma once

#include "engine/scene/Component.h"
#include "game/hud/enemies/ScanEnemyUI.h"

namespace engine {
class Image;
}

namespace game {

class EnemyModel;

/// The plate over an enemy's head. It shows only the icon of its role, and opens while the enemy is aimed at or nearly
/// dead. In a dark-kill battle it opens, with a mark, once the enemy has been scanned through a sniper's scope.
///
/// It belongs to a pooled enemy, so it outlives battles: `Create` begins each of its lives.
class NamePlate : public engine::Component {
public:
    using EnemyState = ScanEnemyUI::EnemyType;

private:
    void OnCreate() override;
    void OnLateFrame() override;

    void Create(EnemyModel* model);
    void Follow(EnemyModel& model);
    void ShowRoleIcon(engine::Node& plate, bool keepPanel) const;
    void Place();
    void Show(bool full, bool closed);
    void ChangeHP(float hp);
    void Aimed(int aimed);
    void UpdateNormal();

    bool IsDarkKill() const;
    bool CanScan() const;
    bool IsTarget() const;
    ScanEnemyUI& ScanPanel();
    void Scan(bool aimed);
    void ScanDone();
    /// At the enemy's death, and only once, so that a corpse does not interrupt the next scan.
    void EndScan();
    void ShowScanBytype(EnemyState state);
    void UpdateDarkKill();

    engine::Handle<EnemyModel> m_enemyModel;
    engine::Handle<engine::Node> m_namePlate;  ///< The full plate.
    engine::Handle<engine::Node> m_eiconbg;    ///< The closed one.
    engine::Handle<engine::Image> m_bloodImg;
    engine::Handle<engine::Node> m_head;
    engine::Handle<engine::Node> eiconNotTarget;
    engine::Handle<engine::Node> eiconTarget;
    engine::Vec3 m_Rotate{0, 180, 0};
    int m_lastAimed = 0;
    int m_CurMode = 0;
    engine::Handle<ScanEnemyUI> m_ScanUI;
    bool m_IsScanDone = false;
    EnemyState m_enemyState = EnemyState::T_None;
    float m_time = 0;  ///< The game time of the next update.
};

}  // namespace game
