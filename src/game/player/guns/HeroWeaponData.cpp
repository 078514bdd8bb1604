/*
 * Turns a weapon id into battle stats: the id is split into gun and level, the gun's row is read,
 * and the part bonuses are added beside it. Both public loaders end in `Load`, which differs only
 * by the part level it is given. The hero's own bonuses come in afterwards through `PlayerAdd`.
 * The finished stats then steer the scatter of shots and the choice of laser sight.
 */
#include "game/player/guns/HeroWeaponData.h"

#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "game/core/EventName.h"
#include "game/data/Tables.h"
#include "game/menu/WeaponDataManager.h"
#include "game/profile/gear/HeroData.h"
#include "game/profile/gear/SpecialBulletItem.h"

namespace game {

using namespace engine;

namespace {

constexpr std::size_t kGunIdDigits = 4;
constexpr int kLevelsPerGun = 1000;
constexpr int kOwnParts = 0;  ///< As a part level: each part as the player has upgraded it.
constexpr float kLaserFanDegrees = 0.3f;

void AddLaser(const char* path, Node* source, Node* slot, const Quat& turn, int index) {
    // A template that yields no node just leaves that line out.
    Node* line = Instantiate(path, slot);
    if (!line) return;
    line->SetLocalPose(kZero, turn);
    line->SetLocalScale(kOne);
    EventBus::SendTo(line, EventName::BULLET_LINE, source, index);
}

}  // namespace

// "1001005" is longer than four digits, so its level is 1001005 % 1000 = 5 and all parts count as
// level 5. "1001001" gives 1 and "1001" gives 0; both fall back to the player's own parts.
void HeroWeaponData::LoadDataById(const std::string& weaponID) {
    const int level = weaponID.size() > kGunIdDigits ? ParseInt(weaponID).value_or(-1) % kLevelsPerGun : 0;
    Load(weaponID, level >= 2 ? level : kOwnParts);
}

// The level goes through unchanged: 0 means the player's own parts, but 1 really means level 1,
// unlike in `LoadDataById`.
void HeroWeaponData::LoadDataByIdAndLevel(const std::string& weaponID, int level) {
    Load(weaponID, level);
}

void HeroWeaponData::Load(const std::string& weaponID, int partLevel) {
    wpn_all_ID = ParseInt(weaponID).value_or(-1);
    wpn_ID = weaponID.size() > kGunIdDigits ? wpn_all_ID / kLevelsPerGun : wpn_all_ID;
    ReadGunRow(wpn_ID);
    // An id that is negative or not a number ends here, so the part tables are not asked about it.
    if (wpn_all_ID < 0) return;

    ReadPartBonuses(partLevel);
    // Totals are kept once read, so those of the previous gun have to go after the bonuses change.
    ForgetTotals();
    if (!m_bulletItem) m_bulletItem = std::make_shared<SpecialBulletItem>();
    m_bulletItem->LoadSpecialBulletItem(wpn_all_ID);
}

void HeroWeaponData::ReadPartBonuses(int partLevel) {
    using Part = WeaponDataManager::EN_WEAPONPART;
    auto& guns = WeaponDataManager::instance();
    const bool ownParts = partLevel == kOwnParts;
    const auto bonus = [&](Part part) {
        return ownParts ? guns.GetPartCurAttachAttr(wpn_ID, part) : guns.GetPartAttachByLevel(wpn_ID, part, partLevel);
    };

    // The combat rating always counts the player's own parts.
    combat_add = 0;
    for (int part = 1; part <= WeaponDataManager::WEAPONPARTALLNUM; ++part) {
        combat_add += wpn_parts::Instance().getIntById(guns.GetPartConfigID(wpn_ID, part), "wpn_combat_add");
    }
    fire_power_add = ownParts ? guns.GetWeaponCurAttack(wpn_ID) : guns.GetWeaponAttackByLevel(wpn_ID, partLevel);
    penetrate_add = bonus(Part::Barrel);
    magazine_size_add = bonus(Part::Magazine);
    crit_add = bonus(Part::GunBody);
    recoil_add = bonus(Part::GunStock);
    accuracy_add = bonus(Part::GunSight);
    fire_rate_add = bonus(Part::GunTrigger);
    reload_speed_add = bonus(Part::Grip);
}

// The hero's share goes into the stored totals, while `crit_add` and `reload_speed_add` stay those
// of the parts alone.
void HeroWeaponData::PlayerAdd(const HeroData& hero) {
    m_crit_Total = Weapon_crit() + hero.hero_total_crit;
    m_reload_speed_Total = Weapon_reload_speed() + hero.hero_total_reload_speed;
}

Quat HeroWeaponData::GetRandomRotation(const HeroWeaponData& wd, const Quat& rotation) {
    const float spread = EventBus::Ask(EventName::GETCROSSHAIRDISTANCE);
    // With an angle of 5, accuracy 0.8, spread 2 and `para_1` 0.5, reach is 5 * 0.2 * 2 = 2, so
    // pitch and yaw each stray by up to 2 degrees. An accuracy of 1 gives no scatter at all.
    const float reach = wd.accuracy_angle * (1 - wd.accuracy) * (spread * wd.para_1 + 1);
    const float pitch = Random::Range(-reach, reach);
    const float yaw = Random::Range(-reach, reach);
    return Euler(EulerAngles(rotation) + Vec3(pitch, yaw, 0));
}

void HeroWeaponData::CreateLaser(Node* source, Node* slot) const {
    const auto kind = static_cast<GameDefine::EN_WPN_TYPE>(wpn_type);
    if (kind == GameDefine::EN_WPN_TYPE::E_SNIPE) AddLaser("effect/laser2", source, slot, kNoRotation, 0);
    if (kind != GameDefine::EN_WPN_TYPE::E_MACHINE) return;

    // Three pitches by three yaws make nine lines, numbered 0 to 8; number 4 is the one that
    // points straight ahead.
    int index = 0;
    for (float pitch : {kLaserFanDegrees, 0.f, -kLaserFanDegrees}) {
        for (float yaw : {kLaserFanDegrees, 0.f, -kLaserFanDegrees}) {
            AddLaser("effect/laser1", source, slot, Euler(pitch, yaw, 0), index++);
        }
    }
}

}  // namespace game
