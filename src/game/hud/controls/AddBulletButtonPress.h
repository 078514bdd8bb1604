#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class BattleUIManager;
class CrouchButtonPress;
class PlayerData;
class ThrowGrenades;

/// The reload button. It keeps the normal magazine of each carried gun, and shows the ring for every reload, normal or
/// special, that the role reports.
class AddBulletButtonPress : public engine::Component, public engine::ClickHandler {
public:
    /// Asks the role to reload, unless the magazine is full or an item is in its hand.
    void addBullet();
    int getCurrentBullet() const { return m_currentBullet; }
    void setCurrentBullet(int bulletNum);
    /// Whether a reload is in progress.
    bool getAddBulletStatus() const { return m_isAddBullet; }
    void setBulletStatus(bool mayReload);
    void SetButtonStatus(bool buttonStatus);
    void SelectBullet(bool select);
    /// Puts the present magazine away and takes that of another take type.
    void changeWeaponBullet(int weaponType);
    /// Another gun has taken that slot, with a full magazine.
    void ReplaceMagazine(int weaponType, int size);
    void cancelAddBullet() {}

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFixedStep() override;
    void OnClick(const engine::PointerEvent&) override;

    float ReloadSeconds() const;
    void updateBulletNum();
    void refreshBulletNum();
    void Repaint();

    void UIAddBullet(int type);
    void addBulletProgressAction();
    void addBulletSurcess();
    void ReloadBulletSucess();
    void EndProgress();

    bool m_canAddBullet = false;
    bool m_isAddBullet = false;
    float m_updateTime = 0;  ///< Seconds into the reload.
    engine::Handle<engine::Node> m_standCrossHair;
    engine::Handle<engine::Node> m_addBulletEffect;
    engine::Handle<engine::Image> m_addBulletProgress;
    engine::Handle<engine::Text> m_addBulletText;
    engine::Handle<CrouchButtonPress> m_crouchPress;
    engine::Handle<ThrowGrenades> m_throwGrenades1;
    engine::Handle<ThrowGrenades> m_throwGrenades2;
    int m_maxBullet = 0;
    int m_currentBullet = 0;
    std::array<int, 3> m_maxBulletArr{};  ///< By take type.
    std::array<int, 3> m_curBulletArr{};  ///< By take type, as each gun was put away.
    int m_curBulletType = 0;
    bool m_isShowButton = true;
    bool m_IsButtonSelect = true;  ///< Normal ammunition is selected.
    engine::Handle<engine::Image> m_iSelectImage;
    engine::Handle<BattleUIManager> m_BattleUIManager;
    engine::Handle<PlayerData> m_playerData;
};

}  // namespace game
