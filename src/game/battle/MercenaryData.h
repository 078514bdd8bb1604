#pragma once

#include <memory>
#include <span>

#include "engine/scene/Component.h"

namespace game {

class HeroData;
class ItemUseData;
class WeaponData;

/// The records of an ally.
class MercenaryData : public engine::Component {
public:
    /// Makes the records, with a grenade as the item.
    void Init();
    /// Fills the records that `Init()` made.
    void Init(int id, int level, int weaponID, std::span<const int> itemsID);

    int m_MercenaryID = 0;
    int m_MercenaryWeaponID = 0;
    float Mercenary_CurLevel = 0;
    float Mercenary_CurHP = 0;
    float Mercenary_CurEXP = 0;
    float Mercenary_Damage = 0;
    std::shared_ptr<HeroData> m_MercenaryData;
    std::shared_ptr<WeaponData> m_WeaponData;
    std::shared_ptr<ItemUseData> m_itemData;
};

}  // namespace game
