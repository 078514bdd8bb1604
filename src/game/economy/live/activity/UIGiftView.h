#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace game {

/// A row of `gifts`.
struct UDGift {
    int m_id = 0;
    std::string m_name;
    std::string m_pic;  ///< A sprite under "presentUI/".
    std::string m_describe;
    std::string m_anglePic;  ///< The small picture in the list.
    int m_goodsID = 0;       ///< The pack that is bought.
};

/// A gift in the list at the left.
class UIGiftItem : public engine::Component {
public:
    void Refresh(UDGift gift);
    void Select();
    void CancelSelect();

    UDGift m_data;
};

/// The activity centre's tab of gift packs. A pack leaves the list once it is owned.
class UIGiftView : public engine::Component {
public:
    static void Describe(engine::ComponentType<UIGiftView>& type);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { UnlistenAll(); }

    void CreateGiftItem(UDGift data);
    void Refresh();
    /// Null when no gift is left.
    void Choose(UIGiftItem* item);
    void RefreshDes(const UDGift& gift);
    void BuyGift();

    std::vector<engine::Handle<UIGiftItem>> m_giftItems;
    engine::Handle<UIGiftItem> m_curGift;
};

}  // namespace game
