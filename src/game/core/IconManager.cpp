/*
 * Turns item ids, reward kinds and qualities into sprites by choosing an image name. Each path
 * ends in `GetSpriteByImgName`, which does the loading and logs a failure, while ordinary items
 * and material frames first consult the item table.
 */
#include "game/core/IconManager.h"

#include "game/core/Logger.h"
#include "game/data/Tables.h"

namespace game {

IconManager& IconManager::Instance() {
    static IconManager instance;
    return instance;
}

engine::SpriteRef IconManager::GetSpriteByImgName(const std::string& name) const {
    engine::SpriteRef sprite = engine::Sprite::Load(name);
    // Only logged: the empty reference is still returned, so a caller has to test it before use.
    if (!sprite) Logger::LogError("can not load " + name);
    return sprite;
}

engine::SpriteRef IconManager::GetSpriteOfItemByItemId(int id) const {
    // The four special ids must be caught here, because the default branch looks the id up as a
    // row of the item table.
    switch (id) {
        case GameDefine::LUCKBAG_ID:
            return GetSpriteByImgName("luckBag");
        case GameDefine::ENERGY_ID:
            return GetSpriteByImgName("icon_tl");
        case GameDefine::DIAMOND_ID:
            return GetSpriteOfDiamond();
        case GameDefine::GOLD_ID:
            return GetSpriteOfGold();
        default:
            return GetSpriteByImgName(items::Instance().getById(id, "items_pic"));
    }
}

engine::SpriteRef IconManager::GetSpriteOfBoardByTypeAndId(GameDefine::EN_ObjectType kind, int id) const {
    // Only a material of the bag has a quality. Gold, diamonds, energy and the luck bag are no rows of the items.
    const bool standsForMoney = id == GameDefine::LUCKBAG_ID || id == GameDefine::ENERGY_ID ||
                                id == GameDefine::DIAMOND_ID || id == GameDefine::GOLD_ID;
    // Leaves before the table is consulted; -1 matches no case in `GetSpriteOfColorById` and so
    // gives the plain frame.
    if (kind != GameDefine::EN_ObjectType::ObjectItem || standsForMoney) return GetSpriteOfColorById(-1);
    const CSVReader& table = items::Instance();
    const bool isMaterial = static_cast<GameDefine::EN_ItemType>(table.getIntById(id, "items_type")) ==
                            GameDefine::EN_ItemType::ItemComponent;
    // `items_value` counts as a quality for materials alone: a material with 2 gets the blue
    // frame, while another type of item with 2 stays plain.
    return GetSpriteOfColorById(isMaterial ? table.getIntById(id, "items_value") : -1);
}

engine::SpriteRef IconManager::GetSpriteOfColorById(int quality) const {
    switch (quality) {
        case 1:
            return GetSpriteByImgName("contianer_bag_green");
        case 2:
            return GetSpriteByImgName("contianer_bag_blue");
        case 3:
            return GetSpriteByImgName("contianer_bag_perpul");
        default:
            // Takes every quality outside 1 to 3, so a further colour needs its own case.
            return GetSpriteByImgName("contianer_bag_normal");
    }
}

}  // namespace game
