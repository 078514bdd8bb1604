#pragma once

#include "engine/scene/Component.h"

namespace game {

/// The level map as a screen: its way back, the swap between a level's details and the item board, and the star chest.
class LevelCanvasManager : public engine::Component {
public:
    static void Describe(engine::ComponentType<LevelCanvasManager>& type);

    void OpenItemChoose() { ShowItemBoard(true); }
    /// Does nothing unless the item board is open.
    void ItemChooseReturn();
    /// Closes the item board or, without one, the map.
    void backFormLevel();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowItemBoard(bool shown);

    engine::Handle<engine::Node> m_itemChoose;
    engine::Handle<engine::Node> m_levelInfo;
    engine::Handle<engine::Node> m_unLockInfo;
    engine::Handle<engine::Node> m_startFight;
};

}  // namespace game
