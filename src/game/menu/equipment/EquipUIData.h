#pragma once

#include <map>
#include <string>
#include <vector>

namespace game {

/// One slot of the hero's equipment as the profile has it: the base stats, and what three of its levels add to them.
class EquipUIData {
public:
    static constexpr int kSlots = 5;

    struct ST_EQUIPREQUESTINFO {
        int m_id = 0;
        int m_count = 0;
    };

    /// A row of `equip` or `equip_up`. The prices are those of leaving the level.
    struct ST_EQUIPINFO {
        int m_id = 0;
        int m_level = 0;
        int m_power = 0;
        int m_type = 0;
        std::string m_name;
        int m_hp = 0;
        float m_defense = 0;
        float m_crit = 0;
        float m_reloadSpeed = 0;
        float m_cool = 0;
        float m_heroSpeed = 0;
        float m_itemPower = 0;
        float m_hero_wpn = 0;
        int m_need_gold = 0;
        int m_need_diamond = 0;  ///< -1: not for diamonds.
        int m_request_count = 0;
        std::vector<ST_EQUIPREQUESTINFO> m_request_maters;
        float m_success = 0;  ///< The chance that an upgrade for gold works.
        std::string m_costID;
    };

    explicit EquipUIData(int slot);

    int LevelsLeft() const { return m_isMax ? 0 : m_maxData.m_level - m_mainData.m_level; }
    bool HasMaterials() const;
    /// Whether the player could pay for an upgrade with gold now.
    bool CheckUpgradeCondition() const;
    /// Rolls once.
    bool CanSuccess() const;
    /// Changes only this record.
    void OnceMaxLevel() { SetLevel(m_maxData.m_level); }

    ST_EQUIPINFO m_mainData;  ///< The base stats, with the present level.
    ST_EQUIPINFO m_nowData;
    ST_EQUIPINFO m_nextData;  ///< At the top, the same as `m_nowData`.
    ST_EQUIPINFO m_maxData;   ///< The first row of the highest level.
    bool m_isMax = false;

private:
    void SetLevel(int level);
    /// -1 when the table has none.
    int RowOfLevel(int level) const;

    std::map<int, int> m_levelRows;  ///< By level, the position of the first row of the piece at that level.
};

}  // namespace game
