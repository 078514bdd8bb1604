/*
 * Screens are made on demand: the scene's fields supply the templates and the camera, and each
 * getter passes Provide its template with the handle that keeps the result.
 */
#include "game/menu/navigation/MainSceneControl.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"

namespace game {

void MainSceneControl::Describe(engine::ComponentType<MainSceneControl>& type) {
    type.Field("MainCamera", &MainSceneControl::MainCamera);
    type.Field("ShopPrefab", &MainSceneControl::ShopPrefab);
    type.Field("MissionPrefab", &MainSceneControl::MissionPrefab);
    type.Field("RankPrefab", &MainSceneControl::RankPrefab);
    type.Field("ItemPrefab", &MainSceneControl::ItemPrefab);
    type.Field("EquipPrefab", &MainSceneControl::EquipPrefab);
    type.Field("WeaponPrefab", &MainSceneControl::WeaponPrefab);
    type.Field("RolePrefab", &MainSceneControl::RolePrefab);
    type.Field("LevelPrefab", &MainSceneControl::LevelPrefab);
}

engine::Node* MainSceneControl::Provide(const engine::Template* source, engine::Handle<engine::Node>& screen) const {
    // Once the handle is filled, later calls return the same node. With neither a screen nor a
    // template the result is null, which MainFunc::SlideTo ignores.
    if (!screen && source) {
        // Made inactive so that the camera is set before the screen first shows.
        screen = engine::InstantiateInactive(source);
        screen->Require<engine::Canvas>()->SetCameraNode(MainCamera);
    }
    return screen;
}

}  // namespace game
