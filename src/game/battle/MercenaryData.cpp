/*
 * Creates and loads the hero, weapon and item records of one ally.
 */
#include "game/battle/MercenaryData.h"

#include "game/core/GameDefine.h"
#include "game/profile/gear/HeroData.h"
#include "game/profile/gear/WeaponData.h"
#include "game/profile/items/ItemUseData.h"

namespace game {

void MercenaryData::Init() {
    m_MercenaryData = std::make_shared<HeroData>();
    m_WeaponData = std::make_shared<WeaponData>();
    m_itemData = std::make_shared<ItemUseData>();
    m_itemData->LoadDataById(GameDefine::GRENADE_ID);
}

// `Init()` must have run, as the pointers are used unchecked. Only the first item counts, and an
// empty list keeps the grenade.
void MercenaryData::Init(int id, int /*level*/, int weaponID, std::span<const int> itemsID) {
    m_MercenaryData->LoadHeroData(id);
    m_WeaponData->LoadDataById(weaponID);
    if (!itemsID.empty()) m_itemData->LoadDataById(itemsID.front());
}

}  // namespace game
