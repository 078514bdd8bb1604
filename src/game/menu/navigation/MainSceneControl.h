#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Template;
}

namespace game {

/// Makes each of the menu's screens from its template when it is first wanted, and keeps it.
class MainSceneControl : public engine::Component {
public:
    static void Describe(engine::ComponentType<MainSceneControl>& type);

    static inline engine::Handle<MainSceneControl> Instance;

    // A new screen is hidden. Null when the scene names no template for it.
    engine::Node* ShopUI() { return Provide(ShopPrefab, shopUI); }
    engine::Node* MissionUI() { return Provide(MissionPrefab, missionUI); }
    engine::Node* RankUI() { return Provide(RankPrefab, rankUI); }
    engine::Node* ItemUI() { return Provide(ItemPrefab, itemUI); }
    engine::Node* EquipUI() { return Provide(EquipPrefab, equipUI); }
    engine::Node* WeaponUI() { return Provide(WeaponPrefab, weaponUI); }
    engine::Node* RoleUI() { return Provide(RolePrefab, roleUI); }
    engine::Node* LevelUI() { return Provide(LevelPrefab, levelUI); }

private:
    void OnCreate() override { Instance = this; }

    engine::Node* Provide(const engine::Template* source, engine::Handle<engine::Node>& screen) const;

    engine::Handle<engine::Node> MainCamera;
    const engine::Template* ShopPrefab = nullptr;
    const engine::Template* MissionPrefab = nullptr;
    const engine::Template* RankPrefab = nullptr;
    const engine::Template* ItemPrefab = nullptr;
    const engine::Template* EquipPrefab = nullptr;
    const engine::Template* WeaponPrefab = nullptr;
    const engine::Template* RolePrefab = nullptr;
    const engine::Template* LevelPrefab = nullptr;
    engine::Handle<engine::Node> shopUI, missionUI, rankUI, itemUI, equipUI, weaponUI, roleUI, levelUI;
};

}  // namespace game
