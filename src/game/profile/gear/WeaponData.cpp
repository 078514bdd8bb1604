/*
 * Fills a gun's record from its table rows, then uses it to hang laser lines and to scatter shots.
 * The level row is read first because it gives `wpn_ID`, by which the gun's own row and its
 * special ammunition are found. The totals are forgotten after both rows are in, so that they are
 * not left over from the gun or level loaded before.
 */
#include "game/profile/gear/WeaponData.h"

#include "engine/base/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "game/core/EventName.h"
#include "game/data/Tables.h"

namespace game {
namespace {

enum LaserKind { kLaserFan = 1, kSingleLaser = 2 };
// Used for pitch and for yaw, which gives 3 * 3 lines; index 4 has both at 0 and points straight
// along the slot.
constexpr float kFanDegrees[] = {0.3f, 0, -0.3f};

void AddLaserLine(const char* path, engine::Node* source, engine::Node* slot, const engine::Quat& turn, int index) {
    engine::Node* line =
        engine::Instantiate(engine::Template::Load(path), slot->Position(), slot->Rotation() * turn, slot);
    if (!line) return;
    line->SetLocalScale(engine::kOne);
    engine::EventBus::SendTo(line, EventName::BULLET_LINE, source, index);
}

}  // namespace

void WeaponData::LoadDataById(const RowId& allID) {
    if (allID.Text() == "-1") return;
    wpn_all_ID = allID.Text();
    LoadLevelRow();
    ReadGunRow(wpn_ID);
    ForgetTotals();
    BulletItem.LoadSpecialBulletItem(wpn_ID);
}

void WeaponData::LoadLevelRow() {
    const CSVReader& table = wpn_up::Instance();
    const auto number = [&](const char* column) { return table.getFloatById(wpn_all_ID, column); };
    wpn_ID = table.getIntById(wpn_all_ID, "wpn_ID");
    wpn_lv = table.getIntById(wpn_all_ID, "wpn_lv");
    wpn_money = number("wpn_money");
    combat_add = number("wpn_combat_add");
    fire_power_add = number("fire_power_add");
    penetrate_add = number("penetrate_add");
    crit_add = number("crit_add");
    fire_rate_add = number("fire_rate_add");
    magazine_size_add = number("magazine_size_add");
    reload_speed_add = number("reload_speed_add");
    accuracy_add = number("accuracy_add");
    recoil_add = number("recoil_add");
}

std::string WeaponData::GetAllId(int gunID, int level) {
    // Gun 12 at level 3 gives "12003". A level of 1000 or more would run into the gun id.
    return std::to_string(gunID * 1000 + level);
}

void WeaponData::CreateLaser(engine::Node* source, engine::Node* slot) const {
    if (wpn_type == kSingleLaser) AddLaserLine("effect/Laser2", source, slot, engine::kNoRotation, 0);
    if (wpn_type != kLaserFan) return;
    int index = 0;
    for (float pitch : kFanDegrees) {
        for (float yaw : kFanDegrees) {
            AddLaserLine("effect/Laser1", source, slot, engine::Euler(pitch, yaw, 0), index++);
        }
    }
}

engine::Quat WeaponData::GetRandomRotation(const WeaponData& wd, const engine::Quat& rotation) {
    // An angle of 10 with an accuracy of 0.7 gives 3, so pitch and yaw each turn by up to 3
    // degrees either way; an accuracy of 1 gives no scatter.
    const float scatter = wd.accuracy_angle * (1 - wd.Weapon_accuracy());
    engine::Vec3 angles = engine::EulerAngles(rotation);
    angles.x += engine::Random::Range(-scatter, scatter);
    angles.y += engine::Random::Range(-scatter, scatter);
    return engine::Euler(angles);
}

}  // namespace game
