#pragma once

#include "engine/scene/Node.h"
#include "game/battle/drops/DropItemDataManger.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// A cell of the HUD that tallies the drops of one kind. A kind without a cell is never paid. Creating a cell wipes
/// the tally, so all of them must be active from the start of the battle.
class DropItemHandle : public engine::Component {
public:
    using EN_DropItemType = DropItemDataManger::EN_DropItemType;

    static void Describe(engine::ComponentType<DropItemHandle>& type);
    static EN_DropItemType GetT(const DropItem& item);

private:
    void OnCreate() override;
    void OnFirstFrame() override { ShowCount(); }
    void RefreshItem(const DropItem& item);
    void ShowCount();
    void RefreshDiamond();
    void PlayDiamondAction();

    EN_DropItemType type = EN_DropItemType::e_null;
    engine::Handle<engine::Node> DropDiamondIcon;
    engine::Handle<engine::Text> diamondText;
    engine::Handle<engine::Image> m_IconImage;  ///< The icon that flies in; a luck-bag cell has none.
    engine::Vec3 m_BeginPos{0};
};

}  // namespace game
