/*
 * Adds each drop of this cell's kind to the shared tally and animates the cell. `RefreshItem`
 * hears `DROPITEM`, `GetT` sorts the item into a kind, and a match updates the counts, then the
 * icon, the number and the motion.
 */
#include "game/battle/drops/DropItemHandle.h"

#include "engine/base/Strings.h"
#include "engine/scene/ComponentType.h"
#include "engine/services/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EventName.h"
#include "game/core/IconManager.h"
#include "game/data/Tables.h"

namespace game {

using namespace engine;

void DropItemHandle::Describe(ComponentType<DropItemHandle>& type) {
    type.Field("type", &DropItemHandle::type);
}

DropItemHandle::EN_DropItemType DropItemHandle::GetT(const DropItem& item) {
    const auto asKind = static_cast<EN_DropItemType>(item.itemId);
    // The luck bag and diamonds are no rows of the items.
    if (asKind == EN_DropItemType::e_luck || asKind == EN_DropItemType::e_diamond) return asKind;

    using GameDefine::EN_ItemType;
    const auto group = static_cast<EN_ItemType>(items::Instance().getIntById(item.itemId, "items_type"));
    // Components and special bullets share one kind whatever their id. Other items count only if
    // the id itself is a kind, as 5001 is `e_kill`; the rest become `e_null`.
    if (group == EN_ItemType::ItemComponent || group == EN_ItemType::ItemSpecialBullet) return EN_DropItemType::e_equip;

    const bool isOwnKind =
        asKind == EN_DropItemType::e_kill || asKind == EN_DropItemType::e_head || asKind == EN_DropItemType::e_diamond;
    return isOwnKind ? asKind : EN_DropItemType::e_null;
}

void DropItemHandle::OnCreate() {
    DropItemDataManger::Instance().ClearItemNum();
    Listen(EventName::DROPITEM, &DropItemHandle::RefreshItem);

    DropDiamondIcon = GetNode()->Require("dropDiamondIcon");
    diamondText = GetNode()->Require<Text>("dropDiamondNum");
    // A luck-bag cell leaves `m_IconImage` unset, which `RefreshItem` checks for and
    // `RefreshDiamond` avoids by its own branch.
    if (type == EN_DropItemType::e_luck) return;
    m_IconImage = GetNode()->Require<Image>("item_icon");
    // Remembered because a flight moves the icon and a new drop may cut it short; each flight
    // starts from here.
    m_BeginPos = m_IconImage->GetNode()->LocalPosition();
}

void DropItemHandle::RefreshItem(const DropItem& item) {
    // Each cell hears the same drops, so two cells of one kind would count a drop twice.
    if (item.itemCount < 1 || GetT(item) != type) return;
    DropItemDataManger& tally = DropItemDataManger::Instance();
    tally.AddDropItemNumByType(type, item.itemCount);
    if (item.itemId != GameDefine::DIAMOND_ID) tally.AddDropRealItemNumByType(item.itemId, item.itemCount);

    if (m_IconImage) {
        m_IconImage->SetSprite(IconManager::Instance().GetSpriteOfItemByItemId(item.itemId));
        m_IconImage->GetNode()->SetActive(true);
    }
    RefreshDiamond();
}

void DropItemHandle::ShowCount() {
    diamondText->SetText(ToText(DropItemDataManger::Instance().GetDropItemNumByType(type)));
}

void DropItemHandle::RefreshDiamond() {
    ShowCount();
    // One drop's motion at a time: two would pull the same icons different ways.
    Tweens::Kill(*GetNode());
    if (type == EN_DropItemType::e_luck) {
        Tweens::Sequence(*GetNode())
            .Then(Tweens::Scale(*DropDiamondIcon, 1, 0.2f))
            .Then(Tweens::Scale(*DropDiamondIcon, 0.6f, 0.2f));
    } else {
        PlayDiamondAction();
    }
}

void DropItemHandle::PlayDiamondAction() {
    Node& flyer = *m_IconImage->GetNode();
    flyer.SetLocalPosition(m_BeginPos);
    // The steps last 0.5 + 0.2 + 0.1 + 0.2 + 0.2 = 1.2 seconds, with the fade-in running beside
    // the first. The sequence is tied to the cell's node, so that `Kill` in `RefreshDiamond` finds
    // it.
    Tweens::Sequence(*GetNode())
        .Then(Tweens::Scale(flyer, 0.8f, 0.5f))
        .With(Tweens::Fade(*m_IconImage, 1, 0.05f))
        .Then(Tweens::MoveAnchored(flyer, {0, 0}, 0.2f))
        .Then(Tweens::Fade(*m_IconImage, 0, 0.1f))
        .Then(Tweens::Scale(*DropDiamondIcon, 1.5f, 0.2f))
        .Then(Tweens::Scale(*DropDiamondIcon, 1, 0.2f));
}

}  // namespace game
