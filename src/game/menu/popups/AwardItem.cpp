/*
 * Fills a reward cell from one ObjectInfo, looking its children up on every call, so nothing has
 * to be prepared beforehand.
 */
#include "game/menu/popups/AwardItem.h"

#include <fmt/format.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/IconManager.h"

namespace game {

void AwardItem::UpdateUI(const GameDefine::ObjectInfo& info) {
    auto* frame = GetNode()->Require<engine::Image>("board");
    auto* count = GetNode()->Require<engine::Text>("numText");
    frame->GetNode()->SetActive(true);
    count->GetNode()->SetActive(true);

    const IconManager& icons = IconManager::Instance();
    // The frame depends on both type and id, the icon below on the id alone. A count of 5 reads
    // "X5".
    frame->SetSprite(icons.GetSpriteOfBoardByTypeAndId(info.objectType, info.objectId));
    GetNode()->Require<engine::Image>("iconImage")->SetSprite(icons.GetSpriteOfItemByItemId(info.objectId));
    count->SetText(fmt::format("X{}", info.objectNum));
}

}  // namespace game
