#pragma once

#include <string>

#include "engine/render/images/Sprite.h"
#include "game/core/GameDefine.h"

namespace game {

/// The icons and quality frames of items and rewards. A missing sprite is logged and gives none.
class IconManager {
public:
    static IconManager& Instance();

    engine::SpriteRef GetSpriteByImgName(const std::string& name) const;
    engine::SpriteRef GetSpriteOfDiamond() const { return GetSpriteByImgName("z_zuanshi"); }
    engine::SpriteRef GetSpriteOfGold() const { return GetSpriteByImgName("z_jingbi"); }
    /// Also takes the ids that stand for the luck bag, energy, diamonds and gold.
    engine::SpriteRef GetSpriteOfItemByItemId(int id) const;
    /// The frame behind a reward's icon; only upgrade materials have a coloured one.
    engine::SpriteRef GetSpriteOfBoardByTypeAndId(GameDefine::EN_ObjectType kind, int id) const;
    engine::SpriteRef GetSpriteOfColorById(int quality) const;
};

}  // namespace game
