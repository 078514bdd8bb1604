/*
 * Works out a gun's figures by adding what its parts give to its `wpnConfig` row, and fills the
 * title block of a panel. Nothing is cached: the state of the parts is read from WeaponDataManager
 * on each call, so callers ask again after a change.
 */
#include "game/menu/weapons/GunFacts.h"

#include "game/data/Tables.h"
#include "game/menu/WeaponDataManager.h"
#include "game/menu/Widgets.h"

namespace game::GunFacts {

int CombatPower(int gun, bool atMax) {
    int power = wpnConfig::Instance().getIntById(gun, "wpn_combat");
    for (int part = 1; part <= WeaponDataManager::WEAPONPARTALLNUM; ++part) {
        const WeaponDataManager& guns = WeaponDataManager::instance();
        // The rows of a part's levels follow one another, so adding the upgrades still open leads
        // to the top one: row 2003 with 2 left gives 2005.
        const int row = guns.GetPartConfigID(gun, part) + (atMax ? guns.GetPartCanUpCount(gun, part) : 0);
        power += wpn_parts::Instance().getIntById(row, "wpn_combat_add");
    }
    return power;
}

float Value(int gun, const Stat& stat, bool atMax) {
    const WeaponDataManager& guns = WeaponDataManager::instance();
    const float base = wpnConfig::Instance().getFloatById(gun, stat.column);
    // Part 0 stands for the attack total of the whole gun; other numbers ask for what that one
    // part adds.
    if (stat.part == 0)
        return base + static_cast<float>(atMax ? guns.GetWeaponMaxAttack(gun) : guns.GetWeaponCurAttack(gun));
    return base + (atMax ? guns.GetPartMaxAttachAttr(gun, stat.part) : guns.GetPartCurAttachAttr(gun, stat.part));
}

void ShowTitle(const engine::Node* panel, int gun) {
    const CSVReader& table = wpnConfig::Instance();
    Widgets::Write(panel, "name/typeNameText", table.getById(gun, "wpn_name"));
    Widgets::Write(panel, "name/weaponNameText", table.getById(gun, "type_name"));
    const engine::Node* stars = panel->Require("start");
    // The first stars stay lit and the rest are hidden: a value of 4 shows children 0 to 3.
    for (int i = 0; i < stars->ChildCount(); ++i) stars->Child(i)->SetActive(i < table.getIntById(gun, "highest_star"));
}

}  // namespace game::GunFacts
