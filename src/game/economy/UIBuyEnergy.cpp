#include "game/economy/UIBuyEnergy.h"

#include <fmt/format.h>

#include "engine/scene/ComponentType.h"
#include "engine/ui/Text.h"
#include "game/core/AudioMusicManager.h"
#include "game/core/EventName.h"
#include "game/menu/PopUiManager.h"
#include "game/profile/EnergyMgr.h"

namespace game {

void UIBuyEnergy::Describe(engine::ComponentType<UIBuyEnergy>& type) {
    type.Operation("Buy", &UIBuyEnergy::Buy);
    type.Operation("Cancel", &UIBuyEnergy::Cancel);
}

void UIBuyEnergy::SetInfo(const std::string& title, int addEnergy, int needDiamond, int buyCount, int recoverTime) {
    const auto write = [this](const char* name, const std::string& text) {
        GetNode()->Require<engine::Text>(name)->SetText(text);
    };
    m_needDiamond = needDiamond;
    write("TitleText", title);
    write("LittleTitleText",
          fmt::format("Whether to confirm the purchase of <color=#28ff00>{0}</color> mobility, need to consume",
                      addEnergy));
    write("NeedDiamondText", std::to_string(needDiamond));
    write("BuyCountText", fmt::format("({0} times purchased today)", buyCount));
    write("TipText", fmt::format("Tip: The action will recover 1 every {0} minutes", recoverTime));
}

void UIBuyEnergy::Buy() {
    EnergyMgr& energy = EnergyMgr::Instance();
    const bool isBought = energy.BuyEnergy();
    if (isBought) engine::EventBus::Send(EventName::PLAYERDATACHANGE);
    Cancel();
    if (!isBought && !energy.IsStoreFull())
        PopUiManager::GetInstance().ShowDiamondGift(static_cast<float>(m_needDiamond));
}

void UIBuyEnergy::Cancel() {
    AudioMusicManager::PlayEffectByID(GameDefine::UI_button);
    GetNode()->Root()->DestroyNow();
}

}  // namespace game
