#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Template;
}

namespace game {

/// The window that says where an item is found. The bag, the equipment screen and the weapon screen each have one.
class ItemGet : public engine::Component {
public:
    static void Describe(engine::ComponentType<ItemGet>& type);

    /// Call it after showing the window.
    void setData(int itemId);
    void Close();

private:
    /// Gives the number of rows.
    int ListLevels(int itemId) const;

    const engine::Template* m_itemGetPrefab = nullptr;
};

/// One level that drops the item. It lasts only while it is shown.
class ItemSingleGet : public engine::Component {
public:
    static void Describe(engine::ComponentType<ItemSingleGet>& type);

    void setlevelId(int levelId);
    /// Opens the map on the level, unless that is locked.
    void goLevel();

private:
    void OnDisable() override;

    int m_levelId = 0;
    bool m_bCanGo = false;
};

}  // namespace game
