#pragma once

#include <map>
#include <string>

namespace game {

/// The special ammunition of one gun, from `item_special_bullet`.
class SpecialBulletItem {
public:
    SpecialBulletItem() = default;
    explicit SpecialBulletItem(int weaponID) { LoadSpecialBulletItem(weaponID); }

    /// Takes a gun id or a gun level id. For a gun without special ammunition only `item_ID` changes, to 0.
    void LoadSpecialBulletItem(int weaponID);

    int item_ID = 0;  ///< The bag item.
    int item_type = 0;
    std::string item_name;
    std::string items_pic;
    int fixed_damage = 0;      ///< Added to each hit.
    float Percent_damage = 0;  ///< Added to the factor on the gun's fire power.
    int item_number = 0;       ///< Pieces in one purchase.
    float item_price = 0;
    std::string item_word;

private:
    void LoadIDList();

    std::map<int, int> m_IDDictory;  ///< Gun id to item id.
};

}  // namespace game
