#pragma once

#include <vector>

#include "engine/render/images/Sprite.h"
#include "engine/scene/Component.h"
#include "game/economy/shop/ShopManager.h"

namespace engine {
class Button;
}

namespace game {

/// One cell of the shop. It is filled anew whenever the profile changes, also while hidden.
class GoodModel : public engine::Component {
public:
    static void Describe(engine::ComponentType<GoodModel>& type);

    void CreateGood(const ShopManager::GoodInfor& info);
    void ForSell() { ShowSaleParts(true); }
    void NotForSell() { ShowSaleParts(false); }

    /// A gift opens its pop-up; anything else is bought at once.
    void BuyGood();
    /// Whether the price is real money.
    bool IsNeedSdk() const { return Pack().goodUnit == GameDefine::EN_UnitType::UnitRMB; }
    bool IsCanBuy() const { return BuyManager::CanPay(Pack()); }

private:
    KindsInfo Pack() const { return BuyManager::GetInstance().GetKindsById(m_goodInfo.kindsId); }
    void ShowDetail() const;
    void ShopBuy() const;

    void ShowSaleParts(bool isForSale);
    void ShowPrice(const KindsInfo& pack);
    void ShowOwnership();
    void ShowStars(const KindsInfo& pack);
    void ShowBonus();

    /// At the sprite's own size; none hides the part.
    void Picture(std::string_view part, const engine::SpriteRef& sprite);

    ShopManager::GoodInfor m_goodInfo;
    // Held, not looked up: the tutorial lifts the button out of the cell.
    engine::Handle<engine::Button> m_buy;
    engine::Handle<engine::Button> m_buyText;
    std::vector<engine::SpriteRef> m_spriteUnit;    ///< By price unit.
    std::vector<engine::SpriteRef> m_spriteBuyNum;  ///< By cell id - 1.
};

}  // namespace game
