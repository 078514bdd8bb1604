/*
 * Maps gun ids to item ids, then copies the row of the gun's item into the fields. The map is
 * filled on the first load and kept by the object, so later loads search it without reading the id
 * columns again.
 */
#include "game/profile/gear/SpecialBulletItem.h"

#include "game/data/Tables.h"

namespace game {
namespace {

constexpr int kLargestGunId = 9999;

}  // namespace

void SpecialBulletItem::LoadSpecialBulletItem(int weaponID) {
    if (m_IDDictory.empty()) LoadIDList();
    // 12003 is above 9999, so it looks up gun 12; 12 itself is looked up unchanged.
    const auto found = m_IDDictory.find(weaponID > kLargestGunId ? weaponID / 1000 : weaponID);
    item_ID = found == m_IDDictory.end() ? 0 : found->second;
    if (item_ID == 0) return;

    const CSVReader& table = item_special_bullet::Instance();
    item_type = table.getIntById(item_ID, "item_type");
    items_pic = table.getById(item_ID, "items_pic");
    item_name = table.getById(item_ID, "item_name");
    fixed_damage = table.getIntById(item_ID, "fixed_damage");
    Percent_damage = table.getFloatById(item_ID, "Percent_damage");
    item_number = table.getIntById(item_ID, "item_number");
    item_price = table.getFloatById(item_ID, "item_price");
    item_word = table.getById(item_ID, "item_word");
}

void SpecialBulletItem::LoadIDList() {
    const CSVReader& table = item_special_bullet::Instance();
    for (int row = 0; row < table.num(); ++row) {
        // `emplace` keeps the first row when a gun id is repeated.
        m_IDDictory.emplace(table.getInt(row, "wpn_ID"), table.getInt(row, "item_ID"));
    }
}

}  // namespace game
