#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/images/Sprite.h"
#include "game/data/CSVReader.h"

namespace game {

/// The player's gun collection: three families of six guns, the levels of their seven parts, and the gun and part that
/// the weapon screens show. Every change is stored at once unless its comment says otherwise.
///
/// A gun id is 1101 + 100 * family + index. A part's row in `wpn_parts` is gun id * 1000 + part * 100 + level.
/// A `partID` counts from 1, a `partIndex` from 0.
class WeaponDataManager {
public:
    enum EN_WEAPONPART : int { Barrel = 1, Magazine, GunBody, GunStock, GunSight, GunTrigger, Grip };

    static constexpr int WEAPONALLNUM = 18;
    static constexpr int WEAPONNUM = 6;        ///< Guns in a family.
    static constexpr int WEAPON_TYPE_NUM = 4;  ///< Tabs of the weapon screen; the fourth never opens.
    static constexpr int WEAPONMAXLEVEL = 40;
    static constexpr int WEAPONPARTALLNUM = 7;
    static constexpr int WEAPONCOMPARELEVEL = 0;
    static constexpr int WEAPONCOMPAREMAX = 1;

    struct CL_WEAPONINFO {
        enum ObtainState : int { NotObtained = 0, New = 1, Seen = 2 };

        int m_id = 0;
        bool m_isLock = true;
        int m_obtainState = NotObtained;
    };
    using Family = std::map<int, CL_WEAPONINFO>;

    struct ST_SAVEPARTS {
        int m_weaponUniteID = 0;     ///< The gun.
        int m_weaponUniteCount = 1;  ///< A piece of the stored key.
        int m_count = WEAPONPARTALLNUM;
        std::vector<int> m_level;  ///< Each part's row id, not its bare level.
    };

    /// One material of an upgrade.
    struct ST_WEAPONREQUESTINFO {
        int m_id = 0;
        int m_count = 0;
    };

    /// A row of `wpn_parts`; its prices are those of leaving that level.
    struct ST_WEAPONPART {
        int m_id = 0;
        int m_level = 0;
        int m_combat = 0;
        int m_attack = 0;
        float m_penetrate = 0;
        float m_crit = 0;
        float m_rateSpeed = 0;
        float m_size = 0;
        float m_reloadSpeed = 0;
        float m_accuracy = 0;
        float m_recoil = 0;
        int m_needGold = 0;
        int m_needDiamond = 0;  ///< -1: not for diamonds.
        int m_reqestCount = 0;
        std::vector<ST_WEAPONREQUESTINFO> m_requestMaters;
        float m_success = 0;  ///< The chance that an upgrade for gold works.
        std::string m_costID;
    };

    static WeaponDataManager& instance();
    /// The family (0 to 2) that a gun id falls in by its number; a number outside them gives one outside 0 to 2.
    static int FamilyOfGun(int id);

    /// Once, at start-up.
    void weaponDataInitLocal();
    /// Which guns are owned; the part levels are the save manager's to load and store.
    void loadWeaponData();
    void saveWeaponData();

    // ---- The shown gun

    void weponChangeType(int family);
    void weaponGotoIndex(int index);
    /// Steps to the previous (-1) or next (+1) gun; the caller announces it.
    void weponChange(int step);
    void weaponChangeCompareMode(int model);
    int getWeaponId() const;
    int getCurrentWeaponWithLevelId() const { return getWeaponId() * 1000 + 1; }
    int getCurrentWeaponLevel() const { return 1; }
    int getWeaponLevel(int id) const { return id % 1000; }
    bool weaponIsLocked() const { return IsNoHaveGunById(getWeaponId()); }
    /// Puts the shown gun into its family's slot; false when it is locked or there already.
    bool weponEquip();
    bool weponCanEquip() const { return true; }

    // ---- Ownership

    /// Gives the player the gun, and carries it if its family's slot is empty.
    void weaponUnLock(int id);
    bool IsNoHaveGunById(int id) const;
    int getWeaponHaveNum() const;
    int getWeaponStarLevel(int id) const;
    bool IsHaveFourStarTJGun() const { return OwnsGunWithStars(m_dicWeaponTuji, 4); }
    bool IsHaveFourStarJJGun() const { return OwnsGunWithStars(m_dicWeaponSniper, 4); }
    bool IsHaveFiveStarGun() const { return m_haveFiveStarGun; }
    bool IsHaveNewWeaponByType(int family) const;

    // ---- The shown gun's parts

    /// Selects a part and reads `m_curPartData` and `m_nextPartData`.
    void ChosePartByWeapon(int partID);
    void ChoosePart(int partID) { CurPartIndex = static_cast<EN_WEAPONPART>(partID); }
    int GetPartTrueID(int partID) const { return GetPartConfigID(getWeaponId(), partID); }
    ST_WEAPONPART SetPartData(const RowId& truePartID) const;
    engine::SpriteRef GetPartIcon(int partID) const;
    /// The part's row id at the top level.
    int GetPartMaxLevel(int partID) const;
    bool IsWeaponPartMax(int partID) const;
    bool IsWeaponPartAllMax() const;
    void SetCurWeaponPartLevel(int partIndex, int addLevel) { AddPartLevel(getWeaponId(), partIndex, addLevel); }

    // ---- Upgrades of the shown gun, at the prices of the part last chosen

    /// Pays gold and materials, which a failed roll does not give back. The caller checks the materials first.
    bool WeaponPartUpgrade(int partID);
    /// Pays diamonds, and cannot fail otherwise.
    bool QuickPartUpgrade(int partID);
    void OnceUpgradeMax(int partID) { OnceUpgradeMax(getWeaponId(), partID); }
    /// Of any gun: the payment may arrive after the screen has moved on.
    void OnceUpgradeMax(int weaponID, int partID);
    void OnceUpgradeAllMax() { OnceUpgradeAllMax(getWeaponId()); }
    void OnceUpgradeAllMax(int weaponID);
    /// These two *charge* the price; false when it could not be paid.
    bool IsMoneyEnough();
    bool IsDiamondEnough();
    bool GoldEnough(int price) const;
    bool CheckMater() const;
    void CostMater();
    bool CanSuccess() const;
    bool IsShowQuickUpgrade() const { return m_curPartData.m_needDiamond != -1; }

    // ---- The parts of any gun

    /// The part's present row id; 0 for an unknown gun or part.
    int GetPartID(int weaponID, int partIndex) const;
    int GetPartConfigID(int weaponID, int partID) const { return GetPartID(weaponID, partID - 1); }
    /// Neither bounded nor stored.
    void AddPartLevel(int weaponID, int partIndex, int addLevel);

    /// A part's bonus to its own stat.
    float GetPartCurAttachAttr(int weaponID, int partID) const;
    float GetPartAttachByLevel(int weaponID, int partID, int level) const;
    float GetPartMaxAttachAttr(int weaponID, int partID) const {
        return GetPartAttachByLevel(weaponID, partID, WEAPONMAXLEVEL);
    }
    /// The fire power that all seven parts add.
    int GetWeaponCurAttack(int weaponID) const;
    int GetWeaponAttackByLevel(int weaponID, int level) const;
    int GetWeaponMaxAttack(int weaponID) const { return GetWeaponAttackByLevel(weaponID, WEAPONMAXLEVEL); }

    /// Whether the player could pay for an upgrade with gold now.
    bool IsPartUp(int weaponID, int partID) const;
    bool IsWeaponUp(int weaponID) const;
    bool IsWeaponTypeUp(int family) const;
    /// The levels still to gain.
    int GetPartCanUpCount(int weaponID, int partID) const;
    int GetWeaponCanUpCount(int weaponID) const;
    int GetAllWeaponUpCount() const;

    Family m_dicWeaponTuji;
    Family m_dicWeaponSniper;
    Family m_dicWeaponMachine;
    std::vector<ST_SAVEPARTS> m_parts;

    CL_WEAPONINFO* m_curUiWeapon = nullptr;  ///< The shown gun's entry in its family.
    int m_currentWeaponType = 0;             ///< The shown gun's family.
    int m_currentUiWeapon = 0;               ///< Its index in the family.
    int m_currentDataIndex = 0;              ///< Its index among all guns.
    bool m_showAllWeapon = false;            ///< Browsing crosses from one family to the next.
    int m_compareModel = WEAPONCOMPARELEVEL;
    EN_WEAPONPART CurPartIndex = Barrel;
    ST_WEAPONPART m_curPartData;
    ST_WEAPONPART m_nextPartData;

private:
    /// Null outside 0 to 2.
    Family* FamilyOf(int family);
    const Family* FamilyOf(int family) const;
    void Show(int family, int index);
    bool OwnsGunWithStars(const Family& family, int stars) const;

    bool m_haveFiveStarGun = false;
};

}  // namespace game
