#pragma once

namespace game {

/// The bonuses of the VIP pack. The flag is not stored here: the main menu and the purchase set it in every run.
class VipManage {
public:
    static constexpr float m_diamondDiscount = 0.8f;  ///< The factor on diamond prices.
    static constexpr float m_expAdd = 0.5f;
    static constexpr float m_goldAdd = 0.2f;
    static constexpr float m_diamondAdd = 1.0f;
    static constexpr float m_scoreAdd = 0.1f;

    static VipManage& GetInstance() {
        static VipManage instance;
        return instance;
    }

    void SetIsBuyVip(bool isBuy) { m_isBuyVip = isBuy; }
    bool GetIsBuyVip() const { return m_isBuyVip; }

    float GetDiamondDiscount() const { return m_isBuyVip ? m_diamondDiscount : 1; }
    float GetExpAdd() const { return m_isBuyVip ? m_expAdd : 0; }
    float GetGoldAdd() const { return m_isBuyVip ? m_goldAdd : 0; }
    float GetDiamondAdd() const { return m_isBuyVip ? m_diamondAdd : 0; }
    float GetScoreAdd() const { return m_isBuyVip ? m_scoreAdd : 0; }

private:
    bool m_isBuyVip = false;
};

}  // namespace game
