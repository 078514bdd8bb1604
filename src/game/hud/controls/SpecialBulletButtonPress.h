#pragma once

#include <array>

#include "game/hud/controls/BaseButton.h"

namespace engine {
class Text;
}

namespace game {

class BattleUIManager;
class PlayerData;
class SpecialBulletItem;

/// The special-ammunition button. A clip from the bag fills the special magazine, of which each carried gun has its
/// own; with no clip left, a tap buys some.
class SpecialBulletButtonPress : public BaseButton {
public:
    void SetIsEnable(bool isEnabled) override;
    void SetIsVisiable(bool isVisible) override;

    void SelectBullet(bool select);
    bool GetIsLoadSpecialBullet() const { return m_IsLoadSpecialBullet; }
    int CurBulletnum() const { return m_CurBulletnum; }
    int MaxBulletnum() const { return m_MaxBulletnum; }

    /// Spends a bullet. After the last one, the refill is asked for `delay` seconds later.
    void Shoot(float delay);
    /// Takes the special magazine of another take type, and goes back to normal bullets.
    void SweapBullet(int takeType);
    /// Returns every carried gun's full magazine to the bag as a clip (docs/decisions.md).
    void GameCount();

private:
    /// The special magazine of a gun that is not in hand.
    struct Magazine {
        int bullets = 0;
        int size = 0;
        int itemId = 0;
    };

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnClick(const engine::PointerEvent&) override;

    const SpecialBulletItem& Item() const;
    bool HasAmmunition() const { return m_CurBulletnum > 0 || m_BulletClipnum > 0; }
    void InitData();
    void InitUI();
    void Load();

    void UIAddBullet(int type);
    void ReloadBulletDelay();
    void ReloadBulletSucess();
    void CancelRefill();
    void UnUseSpecialBulletCip();

    void BuyBullet();
    void BuyBulletSucess();
    void ShowCost();
    void UpdateDataAUI();

    void Refresh();
    void UpdateBulletNum() { SetIsEnable(HasAmmunition()); }
    void UpdateBulletClipNum();
    void UpdateSelectState();

    engine::Handle<PlayerData> m_PlayerData;
    engine::Handle<engine::Text> m_tBulletClipNum;
    int m_CurBulletnum = 0;
    int m_MaxBulletnum = 0;
    int m_BulletClipnum = 0;
    int m_clipItemId = 0;
    float reloadSpeed = 0;
    bool m_IsEnable = true;  ///< Not hidden by the tutorial.
    bool m_IsLoadSpecialBullet = false;
    bool m_IsReload = false;     ///< The pending refill takes a clip.
    bool m_IsReloading = false;  ///< The magazine ran empty and its refill is pending.
    bool m_isAddBullet = false;  ///< The role is refilling.
    engine::Handle<BattleUIManager> m_BattleUIManager;
    engine::Handle<engine::Node> m_addBulletEffect;
    std::array<Magazine, 3> m_curBulletArr;  ///< By take type; the entry of the gun in hand is empty.
    int m_curBulletType = 0;
    engine::Handle<engine::Node> m_SpecialEffect;
    engine::Handle<engine::Text> m_CostText;
    engine::Vec3 m_costTextOrgPos{0};
};

}  // namespace game
