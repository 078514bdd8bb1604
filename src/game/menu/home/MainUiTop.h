#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

/// The bar above every menu screen: the hero's level, energy, gold and diamonds.
class MainUiTop : public engine::Component {
public:
    enum Purchase : int { Diamonds = 0, Gold = 1, Energy = 2 };

    static void Describe(engine::ComponentType<MainUiTop>& type);

    void UpdateUi();
    void BuyBut(int buyId);

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    engine::Handle<engine::Text> m_energyTimeText;
    engine::Handle<engine::Image> m_energyTimeSlider;
};

}  // namespace game
