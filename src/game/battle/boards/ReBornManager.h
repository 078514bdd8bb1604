#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
}

namespace game {

/// The offer to buy the fallen role back to life. The game is paused meanwhile, so its clock runs on real time.
/// It sits on a child of the pop-up's root.
class ReBornManager : public engine::Component {
public:
    static void Describe(engine::ComponentType<ReBornManager>& type);

    /// Takes the kind of the pack to buy, or 0 to give up.
    void ClickButton(int isBuy);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void TickClock();
    void ShowClock() const;
    void Buy(int kind, engine::Button& pressed);
    void SetBuyState();
    void GiveUp();
    void RemoveSelf();
    static void AfterReborn();

    int m_duringTime = 9;  ///< Seconds left.
    float m_exeTime = 0;   ///< The real time of the clock's last tick.
    engine::Handle<engine::Button> m_button;
    engine::Handle<engine::Button> m_firstButton;
    bool m_isBuyIng = false;  ///< The payment service is at work, and the clock holds.
    bool m_first = false;     ///< No revival was ever bought, so the cheaper one is on offer.
};

}  // namespace game
