/*
 * Fills the top bar with energy, gold, diamonds, level and experience, and leads its buy buttons
 * to the matching pop-ups. UpdateUi rewrites the whole bar at the first frame and at each
 * PLAYERDATACHANGE, while OnFrame moves only the energy timer. UpdateUi shows or hides the timer
 * text, and OnFrame takes that as its sign whether energy is still recovering.
 */
#include "game/menu/home/MainUiTop.h"

#include <fmt/format.h>

#include "engine/base/Strings.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Image.h"
#include "game/menu/PopUiManager.h"
#include "game/menu/Widgets.h"
#include "game/profile/PlayerDataManager.h"
#include "game/profile/energy/EnergyMgr.h"
#include "game/profile/save/SaveManager.h"

namespace game {

using engine::ToText;
using Widgets::Write;

void MainUiTop::Describe(engine::ComponentType<MainUiTop>& type) {
    type.Operation("BuyBut", &MainUiTop::BuyBut);
}

void MainUiTop::OnFirstFrame() {
    m_energyTimeText = GetNode()->Require<engine::Text>("PanelTop/Energy/timeText");
    m_energyTimeSlider = GetNode()->Require<engine::Image>("PanelTop/Energy/timeSlider/Foreground");
    Listen(EventName::PLAYERDATACHANGE, &MainUiTop::UpdateUi);
    UpdateUi();
}

void MainUiTop::UpdateUi() {
    const engine::Node* bar = GetNode()->Require("PanelTop");

    const EnergyMgr& energy = EnergyMgr::Instance();
    m_energyTimeText->GetNode()->SetActive(!energy.IsRecoverOver());
    // OnFrame leaves the slider alone once the text is hidden, so without this it would stop at
    // its last fraction.
    if (energy.IsRecoverOver()) m_energyTimeSlider->SetFillAmount(1);
    Write(bar, "Energy/TextVit", fmt::format("{} / {}", energy.m_myData->m_curEnergy, energy.m_myData->m_recoverLimit));

    const PlayerDataManager& profile = PlayerDataManager::GetInstance();
    Write(bar, "Gold/TextGold", ToText(profile.GoldMoney()));
    Write(bar, "Diamond/TextDiamond", ToText(profile.Diamonds()));
    Write(bar, "Hero/TextLvl", ToText(profile.GetPlayerLevel()));

    const HeroData& hero = *profile.m_playerData;
    // The last level asks for no more experience, and its bar is full (docs/decisions.md).
    const bool isTopLevel = hero.hero_MaxEXP <= 0;
    // The cast keeps the fraction, so 150 of 600 fills 0.25 of the bar. The top level test also
    // keeps a maximum of 0 out of the division.
    bar->Require<engine::Image>("Hero/Exp/ImagePlayerExp")
        ->SetFillAmount(isTopLevel ? 1 : static_cast<float>(hero.hero_cur_EXP) / hero.hero_MaxEXP);
}

void MainUiTop::OnFrame() {
    if (!m_energyTimeText->GetNode()->IsActiveSelf()) return;
    const EnergyMgr& energy = EnergyMgr::Instance();
    // Only the seconds are padded: 4 minutes and 7 seconds read "4:07".
    m_energyTimeText->SetText(fmt::format("{}:{:02}", energy.GetMinute(), energy.GetSecond()));
    m_energyTimeSlider->SetFillAmount(energy.GetPercent());
}

// An id outside Purchase gives the click sound and nothing else.
void MainUiTop::BuyBut(int buyId) {
    using Pop = PopUiManager::EN_PopType;

    Widgets::PlayClick(GetNode());
    PopUiManager& popUps = PopUiManager::GetInstance();
    switch (buyId) {
        case Diamonds:
            popUps.ShowPopUI(Pop::e_ABigDiamond, true);
            // Asked for second, after the diamond board, and only while the save's first purchase
            // check holds.
            if (SaveManager::Instance().CheckFirstBuyDiamond()) popUps.ShowPopUI(Pop::e_FirstBuyDiamond, true);
            break;
        case Gold:
            popUps.ShowPopUI(Pop::e_ABigGold, true);
            break;
        case Energy:
            EnergyMgr::Instance().ShowBuyBoard("Motivation");
            break;
    }
}

}  // namespace game
