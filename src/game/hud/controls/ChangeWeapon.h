#pragma once

#include <array>

#include "engine/render/images/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class AddBulletButtonPress;
class BattleUIManager;
class CrouchButtonPress;
class FireButtonPress;
class ThrowGrenades;

/// The weapon switcher: the carried guns' icons, the magazine's count and bar, and the swap. A tap only asks; the
/// display changes when the role reports its swap.
class ChangeWeapon : public engine::Component {
public:
    /// A gun's `wpn_type` less 1.
    enum EN_WeaponTakeType : int { e_Null = -1, e_Carbine = 0, e_Snipe = 1, e_Autocannons = 2, e_Max = 3 };
    /// The places of the icons.
    enum class EN_WeaponContainer : int { e_CurrentBig = 0, e_LeftSmall = 1, e_RightSmall = 2, e_Max = 3 };

    struct WeaponInfo {
        EN_WeaponTakeType m_weaponType = e_Null;
        int m_weaponID = 0;  ///< 0 when no gun of this type is carried.
        int m_TotalBullet = 0;
        int m_CurBullet = 0;
        engine::SpriteRef m_WeaponImage;
        int m_pos = -1;  ///< The icon's place: 0 for the gun in hand, -1 when it is not carried.
    };

    static void Describe(engine::ComponentType<ChangeWeapon>& type);

    void ClickChangeButton(int changeId);

    EN_WeaponTakeType GetCurWeaponType() const { return CurrentWeapon().m_weaponType; }
    int GetCurWeaponIndex() const;
    const WeaponInfo& CurrentWeapon() const { return m_BattleWeapons[GetCurWeaponIndex()]; }
    EN_WeaponTakeType GetWeaponTypeByContainer(EN_WeaponContainer container) const;
    EN_WeaponContainer GetContainerTypeByWeaponType(EN_WeaponTakeType type) const;

    /// A `maxBullet` of 0 keeps the size shown.
    void SetBulletNum(int curBullet, int maxBullet);
    void Fire(int curNum);
    void SetImageProgress(float value);
    /// Only the look; taps still count.
    void SetButtonStatus(bool buttonStatus);

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    void ReadCarriedGuns();
    void RefreshWeaponImage();
    void UpdateBulletNum();

    void UIChangeWeapon();
    void ChangeWeaponBySystem();
    void BringToHand(int takeType);
    void changeWeaponFinish() { m_isChangeWeaponFinish = true; }
    void WeaponChangeFinish();
    void CrossHailChangeFinish();
    void openSnipeCamera(bool isOpen);
    void GuideAward(int awardType, int wpnId);
    void TakeAwardedGun(int wpnId);

    std::array<WeaponInfo, e_Max> m_BattleWeapons;                 ///< By take type.
    std::array<engine::Handle<engine::Image>, e_Max> m_WeaponPos;  ///< By place.
    std::array<EN_WeaponTakeType, e_Max> m_containWeaponData{e_Carbine, e_Snipe, e_Autocannons};
    engine::Handle<engine::Text> m_tBulletNum;
    engine::Handle<engine::Image> m_ReloadBulletProgress;
    engine::Handle<CrouchButtonPress> m_crouchPress;
    engine::Handle<FireButtonPress> m_firePress;
    engine::Handle<AddBulletButtonPress> m_addBulletScript;
    engine::Handle<engine::Node> m_fireCrossHair;
    engine::Handle<engine::Node> m_snipeCrossHair;
    engine::Handle<ThrowGrenades> m_throwGrenades1;
    engine::Handle<ThrowGrenades> m_throwGrenades2;
    engine::Handle<BattleUIManager> m_BattleUIManager;
    bool m_isChangeWeapon = true;        ///< More than one gun is carried.
    bool m_isChangeWeaponFinish = true;  ///< No swap has only just begun.
    int m_WeaponNum = 0;
    int m_TextMaxNum = 0;
    int m_TextCurnum = 0;
};

}  // namespace game
