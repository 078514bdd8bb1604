/*
 * Offers a paid revival against a countdown and ends the battle when it is declined. A press
 * reaches `ClickButton`, which either starts a purchase or gives up. The outcome comes back in two
 * ways: `BUYSTATE` releases the clock and the buttons, while `m_isReborn` in `PopUiManager` is
 * polled each frame and means the role is revived. Both endings remove the pop-up before they send
 * their event.
 */
#include "game/battle/boards/ReBornManager.h"

#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/controls/Button.h"
#include "game/battle/boards/BoardParts.h"
#include "game/core/EventName.h"
#include "game/core/FunctionSwitch.h"
#include "game/core/GlobalData.h"
#include "game/core/audio/AudioMusicManager.h"
#include "game/economy/BuyManager.h"
#include "game/economy/PushManager.h"
#include "game/menu/PopUiManager.h"
#include "game/player/BattleInput.h"
#include "game/profile/PlayerDataManager.h"

namespace game {

using namespace engine;

namespace {

// Together with the two pack kinds below, these are the values `ClickButton` acts on.
constexpr int kGiveUp = 0;
constexpr int kRevivePack = static_cast<int>(EN_KindType::e_ReBornPre);
constexpr int kFirstRevivePack = static_cast<int>(EN_KindType::e_CheapReborn);

}  // namespace

void ReBornManager::Describe(ComponentType<ReBornManager>& type) {
    // `OnCreate` adds no click handlers, so presses come in through this named operation, with the
    // kind as its argument.
    type.Operation("ClickButton", &ReBornManager::ClickButton);
}

void ReBornManager::OnCreate() {
    Listen(EventName::BUYSTATE, &ReBornManager::SetBuyState);
    m_button = GetNode()->Require<Button>("PanelBg/ImageBg/ButtonReborn");
    m_firstButton = GetNode()->Require<Button>("PanelBg/ImageBg/ButtonFirstReborn");
    // Read once at creation, so the offer stays the same for as long as this board exists.
    m_first = SettingsStore::Get().GetInt("GameFirstReBorn") == 0;
}

void ReBornManager::OnEnable() {
    // Exactly one of the two buttons is visible, and the price in the text follows the same flag.
    m_firstButton->GetNode()->SetActive(m_first);
    m_button->GetNode()->SetActive(!m_first);
    BoardParts::SetText(*GetNode(), "PanelBg/ImageBg/curebag/TextIntro",
                        m_first ? "$0.99 resurrection once, two additional medical kits will be given"
                                : "$1.99 for one resurrection, two additional medical kits will be given");
}

void ReBornManager::OnFirstFrame() {
    ShowClock();
    // Taken at the first frame, so that the first second is a whole one.
    m_exeTime = Time::RealNow();
    BattleInput::Block(true);
}

void ReBornManager::OnFrame() {
    PopUiManager& popUps = PopUiManager::GetInstance();
    // Looked at before the clock, so a revival wins over a countdown that would end in the same
    // frame.
    if (!popUps.m_isReborn) return TickClock();
    RemoveSelf();
    // Reset, or the next offer would take itself for already bought.
    popUps.m_isReborn = false;
    EventBus::Send(EventName::RESURGENCE);
}

void ReBornManager::TickClock() {
    // A tick needs a full second since the last and restarts from the present, so a long frame
    // costs one second and not several. The countdown from 9 therefore takes at least nine
    // seconds.
    if (m_isBuyIng || Time::RealNow() - 1 < m_exeTime) return;
    m_exeTime = Time::RealNow();
    --m_duringTime;
    ShowClock();
    if (m_duringTime <= 0) GiveUp();
}

void ReBornManager::ShowClock() const {
    // The zeros are fixed text, so only one digit fits: 9 reads "0 0 : 0 9 Auto Off".
    BoardParts::SetText(*GetNode(), "PanelBg/ImageBg/rebornClock/clockTime",
                        "0 0 : 0 " + ToText(m_duringTime) + " Auto Off");
}

void ReBornManager::ClickButton(int isBuy) {
    // Any other value only plays the click.
    if (isBuy == kFirstRevivePack || isBuy == kRevivePack) {
        Buy(isBuy, isBuy == kRevivePack ? *m_button : *m_firstButton);
    } else if (isBuy == kGiveUp) {
        PlayerDataManager::GetInstance().BattleOver();
        GiveUp();
    }
    AudioMusicManager::PlayEffectByID(GameDefine::UI_button);
}

void ReBornManager::Buy(int kind, Button& pressed) {
    // The purchase may be refused at once, and `BUYSTATE` must then find these already set.
    m_isBuyIng = FunctionSwitch::SDK() != 0;
    pressed.SetInteractable(false);
    PlayerDataManager::GetInstance().m_IsGameOver = false;
    BuyManager::GetInstance().ShopBuy(static_cast<EN_KindType>(kind));
    BattleInput::Block(false);
}

// The clock goes on from the number it held at. `m_exeTime` did not move meanwhile, so after a
// hold of over a second the next tick comes at once.
void ReBornManager::SetBuyState() {
    m_isBuyIng = false;
    m_button->SetInteractable(true);
    m_firstButton->SetInteractable(true);
}

/// Also when the clock runs out: a purchase that started cleared the flag, and the battle ends (docs/decisions.md).
void ReBornManager::GiveUp() {
    RemoveSelf();
    AfterReborn();
    PlayerDataManager::GetInstance().m_IsGameOver = true;
}

void ReBornManager::RemoveSelf() {
    // The parent is the pop-up's root; removing this node alone would leave the rest of it
    // standing.
    PopUiManager::GetInstance().RemovePopUI(GetNode()->Parent());
}

void ReBornManager::AfterReborn() {
    // Endless mode leaves here, so its defeats are neither counted nor reported as "failPush".
    if (GlobalData::CurModeType() == EN_MODETYPE::E_Infinite) return EventBus::Send(EventName::ENDLESS_BOARD);
    ++GlobalData::m_totalBattleFaile;
    PushManager::Instance().PushPoint("failPush", ToText(GlobalData::levelNum()), true);
    EventBus::Send(EventName::POPFAILBOARD);
}

}  // namespace game
