#pragma once

#include "engine/scene/Component.h"
#include "game/economy/BuyManager.h"

namespace engine {
class Image;
}

namespace game {

/// The pop-up that offers one goods pack, as a picture or as a board with a cell for each content. Any payment result
/// closes it.
class PresentModel : public engine::Component {
public:
    static void Describe(engine::ComponentType<PresentModel>& type);

    /// In the view that the pack's show type asks for.
    void Show(const KindsInfo& info);
    void ShowGift(const KindsInfo& info);
    void CreateSingleModel(const KindsInfo& info);

    void ShopBuy();
    /// Closes without buying.
    void ClickButton();

    const KindsInfo& Pack() const { return m_kindInfo; }

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    void SetBuyState() { m_isRemove = true; }
    /// The title, description and price, which both views have.
    void ShowTerms(engine::Node& view) const;
    void BuyForDiamonds();
    void Close();

    bool m_isRemove = false;
    engine::Handle<engine::Image> m_preBoard;
    KindsInfo m_kindInfo;
    engine::Handle<engine::Node> m_giftBoard;
};

/// The notice of the bonus on a first purchase of diamonds. It holds no pause.
class FirstBuyDiamond : public engine::Component {
public:
    static void Describe(engine::ComponentType<FirstBuyDiamond>& type);

    void RemoveSelf();
};

}  // namespace game
