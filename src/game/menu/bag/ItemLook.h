#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "game/core/IconManager.h"
#include "game/data/Tables.h"

/// How an item of the table `items` is shown, wherever that is.
namespace game::ItemLook {

inline const std::string& Name(int itemId) {
    return items::Instance().getById(itemId, "items_name");
}

/// Sets the quality frame and the icon on two images below `parent`; the empty path is `parent` itself.
inline void ShowPictures(const engine::Node* parent, std::string_view framePath, std::string_view iconPath,
                         int itemId) {
    const IconManager& icons = IconManager::Instance();
    parent->Require<engine::Image>(framePath)->SetSprite(
        icons.GetSpriteOfBoardByTypeAndId(GameDefine::EN_ObjectType::ObjectItem, itemId));
    auto* icon = parent->Require<engine::Image>(iconPath);
    icon->SetSprite(icons.GetSpriteOfItemByItemId(itemId));
    icon->SetOpacity(1);
}

}  // namespace game::ItemLook
