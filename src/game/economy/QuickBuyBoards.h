#pragma once

// The pop-ups that sell one consumable in the middle of a battle.

#include <string>

#include "engine/scene/Component.h"

namespace game {

class SpecialBulletItem;

/// What both boards share: closing, and the box whose tick switches the ammunition offers off.
class QuickBuyBoard : public engine::Component {
public:
    static void Describe(engine::ComponentType<QuickBuyBoard>& type);

    void OnCheckClick();
    void RemoveSelf();

protected:
    void DrawTick();
    void ShowPicture(const char* node, const std::string& sprite);
};

/// Sells special ammunition of the gun in hand, for gold.
class BulletClipBuyBoard : public QuickBuyBoard {
public:
    static void Describe(engine::ComponentType<BulletClipBuyBoard>& type);

    void BuySpecialBullet(const SpecialBulletItem& bulletItem);
    void OnClick() { BuyBulletClipClick(); }
    void BuyBulletClipClick();

private:
    void OnFirstFrame() override;

    float m_price = 0;
};

/// The item that `BuyItemTips` sells.
struct BuyItemData {
    int m_ID = 0;
    int m_Type = 0;
    int m_Qulity = 0;
    int m_Num = 0;  ///< Pieces in one purchase.
    std::string m_Name;
    std::string m_Des;
    int m_PriceType = 0;
    int m_Price = 0;  ///< In diamonds.
    std::string m_Image;
};

/// Sells the airstrike, for diamonds. When they are short, the purchase waits behind the diamond offer.
class BuyItemTips : public QuickBuyBoard {
public:
    using ItemData = BuyItemData;

    static void Describe(engine::ComponentType<BuyItemTips>& type);

    void CreateBuyTips(const ItemData& item) { m_item = item; }
    void BuyClick();
    void OnClick() {}
    /// Static, because a queued purchase completes after the board has gone.
    static void SuccessBuy();

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    ItemData m_item;
};

}  // namespace game
