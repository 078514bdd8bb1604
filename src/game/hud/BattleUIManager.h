#pragma once

#include <set>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Rect;
class Text;
}  // namespace engine

namespace game {

class AddBulletButtonPress;
class BossUIMgr;
class ChangeWeapon;
class EnemyModel;
class FPSCameraController;
class Joystick;
class SpecialBulletButtonPress;

/// The root of the battle's HUD, on the control panel "joyStickControl". It owns the input mask, adds the run-time
/// panels, and relays between the two ammunition buttons and the weapon switcher.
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

    static void Describe(engine::ComponentType<BattleUIManager>& type);

    /// Null outside a battle.
    static BattleUIManager* Instance() { return m_instance; }

    /// Raises the mask that blocks the controls for `level` (hide false), or lowers that rank's hold (hide true;
    /// `E_Top` lowers every hold). The mask is up while any rank holds it; requests are not counted.
    void HideEventMask(bool hide, HideMaskType level);
    /// Switches the controls and the first-person camera together.
    void ShowBattleUI(bool show);
    /// Whether dragging turns the aim.
    void SetTouchEnable(bool enabled);
    /// Never null.
    game::BossUIMgr* BossUIMgr();
    /// Goes back to normal ammunition, and returns unfired special magazines to the bag. It may be called again.
    void GameOver();

    void CommonBulletClick();
    void SpecialBulletClick();
    /// Shows the magazine in use on the weapon switcher.
    void ChangeWeapon();
    /// Shows the count that is left after a shot.
    void Fire();
    void SweaponWeapon(int takeType);

    /// The score of the checkpoint that an endless run starts from.
    static int GetInitCount();

private:
    void OnCreate() override;

    /// Adds a panel beneath the controls.
    engine::Rect* InitUI(std::string_view path);
    engine::Node* AddPanel(std::string_view path, engine::Vec2 position);
    void AddEndlessPanels();
    void AddAlertPanels();
    bool IsSpecialLoaded() const;

    void ShowNewLevel();
    void ShowScore(EnemyModel* model, int head, float score);
    static void Disapear(engine::Node* popUp);

    static inline engine::Handle<BattleUIManager> m_instance;
    engine::Handle<SpecialBulletButtonPress> m_SpecialBuletButton;
    engine::Handle<AddBulletButtonPress> m_AddBulletButton;
    engine::Handle<game::ChangeWeapon> m_changeWeapon;
    engine::Handle<engine::Node> m_EventMask;
    engine::Handle<engine::Text> m_scoreT;
    engine::Handle<engine::Text> m_nextLevelT;
    engine::Handle<engine::Image> m_nextLevelBg;
    engine::Handle<engine::Text> m_waveDesT;
    engine::Handle<engine::Node> m_sceneui;
    engine::Handle<Joystick> m_Joystick;
    engine::Handle<FPSCameraController> m_camCtl;
    std::set<HideMaskType> m_maskHolds;
    engine::Handle<game::BossUIMgr> m_uiBossMgr;
};

}  // namespace game
