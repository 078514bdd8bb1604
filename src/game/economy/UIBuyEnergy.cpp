/*
 * Shows the terms of an energy purchase and carries it out when the player confirms. The caller
 * supplies the terms through SetInfo, the sale itself is made by EnergyMgr, and a refusal for want
 * of diamonds leads on to the diamond offer.
 */
#include "game/economy/UIBuyEnergy.h"

#include <fmt/format.h>

#include "engine/scene/ComponentType.h"
#include "game/core/EventName.h"
#include "game/menu/PopUiManager.h"
#include "game/menu/Widgets.h"
#include "game/profile/PlayerDataManager.h"
#include "game/profile/energy/EnergyMgr.h"

namespace game {

void UIBuyEnergy::Describe(engine::ComponentType<UIBuyEnergy>& type) {
    type.Operation("Buy", &UIBuyEnergy::Buy);
    type.Operation("Cancel", &UIBuyEnergy::Cancel);
}

void UIBuyEnergy::SetInfo(const std::string& title, int addEnergy, int needDiamond, int buyCount, int recoverTime) {
    // Only the price is kept, as Buy later compares it with the player's diamonds; the other
    // figures are just written out.
    m_needDiamond = needDiamond;
    Widgets::Write(GetNode(), "TitleText", title);
    Widgets::Write(
        GetNode(), "LittleTitleText",
        fmt::format("Whether to confirm the purchase of <color=#28ff00>{0}</color> mobility, need to consume",
                    addEnergy));
    Widgets::Write(GetNode(), "NeedDiamondText", std::to_string(needDiamond));
    Widgets::Write(GetNode(), "BuyCountText", fmt::format("({0} times purchased today)", buyCount));
    Widgets::Write(GetNode(), "TipText", fmt::format("Tip: The action will recover 1 every {0} minutes", recoverTime));
}

void UIBuyEnergy::Buy() {
    EnergyMgr& energy = EnergyMgr::Instance();
    // BuyEnergy takes no terms from the board. With a price of 50, a refusal at 30 diamonds and a
    // store with room opens the offer for 50, while at 60 diamonds the board just closes.
    const bool isBought = energy.BuyEnergy();
    if (isBought) engine::EventBus::Send(EventName::PLAYERDATACHANGE);
    Cancel();
    // A full store refuses too, as does a sale while nothing can be stored, and more diamonds would not help.
    if (!isBought && !energy.IsStoreFull() && PlayerDataManager::GetInstance().Diamonds() < m_needDiamond)
        PopUiManager::GetInstance().ShowDiamondGift(static_cast<float>(m_needDiamond));
}

void UIBuyEnergy::Cancel() {
    Widgets::PlayClick();
    GetNode()->Root()->DestroyNow();
}

}  // namespace game
