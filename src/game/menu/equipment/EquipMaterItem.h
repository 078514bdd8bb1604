#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace game {

/// A material that an upgrade needs, with how much of it the player holds. A tap asks where it is found.
class EquipMaterItem : public engine::Component {
public:
    static void Describe(engine::ComponentType<EquipMaterItem>& type);

    void InitUI(int itemId, int needed);

    /// Shows one cell for each material in `grid`, whose first child is the hidden pattern. Cells are reused.
    template <class Material>
    static void Fill(engine::Node& grid, const std::vector<Material>& materials) {
        const std::vector<EquipMaterItem*> cells = ShowCells(grid, static_cast<int>(materials.size()));
        for (std::size_t i = 0; i < cells.size(); ++i) cells[i]->InitUI(materials[i].m_id, materials[i].m_count);
    }

private:
    static std::vector<EquipMaterItem*> ShowCells(engine::Node& grid, int count);
    void ShowSource();

    int m_itemId = 0;
};

}  // namespace game
