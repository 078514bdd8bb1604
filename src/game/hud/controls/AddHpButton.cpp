/*
 * A tap only asks for a heal with SKILLADDHP; the count and the cooldown change when UIADDHP
 * arrives. The button and its low-health copy both listen for that event, so their numbers and
 * cooldown rings run in step. PLAYERDATACHANGE reads the count from the item store again, except
 * under the buff that makes medkits free, when the number is kept here alone.
 */
#include "game/hud/controls/AddHpButton.h"

#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/rules/GameStatistics.h"
#include "game/core/EventName.h"
#include "game/hud/ControlPanel.h"
#include "game/menu/PopUiManager.h"
#include "game/profile/AddObjectManager.h"
#include "game/profile/PlayerDataManager.h"
#include "game/profile/items/ItemManager.h"
#include "game/profile/save/SaveManager.h"

namespace game {

using namespace engine;

using namespace ControlPanel;

namespace {

constexpr float kCooldownSeconds = 3;
constexpr int kMedkitBuff = 609;
constexpr int kBuffedCount = 999;

bool AreMedkitsFree() {
    return PlayerDataManager::GetInstance().m_battlebuffID == kMedkitBuff;
}

}  // namespace

void AddHpButton::OnCreate() {
    Listen(EventName::PLAYERDATACHANGE, &AddHpButton::updateItemNum);
    Listen(EventName::UIADDHP, &AddHpButton::UIAddHp);
    Listen(EventName::UIHPEFEECT, &AddHpButton::ShowHPEffect);
    m_coolingProgress = GetNode()->Require<Image>("item3_progress");
    m_HpEffect = GetNode()->Require("ef_yiliaobaotishi_item_3");
    m_HpEffect->SetActive(false);
    // Counted now, because the copy's first frame may come after several heals.
    m_itemNum = kBuffedCount;
    // Replaces the 999 with the real stock, unless the buff is active: then updateItemNum leaves
    // the number alone and 999 is shown.
    updateItemNum();
    if (IsLowHealthCopy()) GetNode()->SetActive(false);
}

void AddHpButton::OnFirstFrame() {
    updateItemNum();
    SetButtonStatus(IsUnlocked(Lock::Medkit));
}

bool AddHpButton::IsLowHealthCopy() const {
    return GetNode()->Name() == "item_4";
}

void AddHpButton::SetButtonStatus(bool buttonStatus) {
    m_isShowButton = buttonStatus;
    for (const char* part : {"", "Image", "item3_progress", "Text"}) {
        GetNode()->Require<Graphic>(part)->SetColor(buttonStatus ? kShown : kHidden);
    }
    // ShowHPEffect ignores calls while the button is hidden, so a running effect has to be ended
    // here.
    if (!buttonStatus) m_HpEffect->SetActive(false);
}

void AddHpButton::ShowHPEffect(bool show) {
    if (!m_isShowButton) return;
    if (IsLowHealthCopy()) GetNode()->SetActive(show);
    m_HpEffect->SetActive(show);
}

void AddHpButton::OnClick(const PointerEvent&) {
    if (!GetNode()->IsActive() || m_isCoolingTime || !m_isShowButton) return;
    if (m_itemNum > 0) return EventBus::Send(EventName::SKILLADDHP);

    using Pop = PopUiManager::EN_PopType;
    PopUiManager::GetInstance().ShowPopUI(Random::Range(0.f, 1.f) > 0.5f ? Pop::e_Item : Pop::e_CureBag, true);
}

void AddHpButton::UIAddHp() {
    // One heal reaches both copies, so without this test it would be reported, charged and counted
    // twice.
    if (!IsLowHealthCopy()) {
        Report(Deed::Healed);
        minItemNum(GameDefine::IntCURE_ID);
        GameStatistics::addHpItemCount(1);
    }
    --m_itemNum;
    refreshItemNum();

    m_isCoolingTime = true;
    m_healedAt = Time::Now();
    m_coolingProgress->SetFillAmount(1);
    CallLater("CoolingEnding", kCooldownSeconds, &AddHpButton::CoolingEnding);
}

// Spends one item by adding -1 of it. Under the buff, or with none in stock, neither the stock nor
// the daily use count changes.
void AddHpButton::minItemNum(int itemID) {
    if (AreMedkitsFree() || ItemManager::instance().getItemNumById(itemID) <= 0) return;
    AddObjectManager::Instance().AddObjectByObjectInfo({GameDefine::EN_ObjectType::ObjectItem, itemID, -1});
    SaveManager::Instance().addDailyDataByType(GameDefine::DailyDataType::e_useItem, 1);
}

void AddHpButton::updateItemNum() {
    if (!AreMedkitsFree()) m_itemNum = ItemManager::instance().getItemNumById(GameDefine::IntCURE_ID);
    refreshItemNum();
}

void AddHpButton::refreshItemNum() {
    GetNode()->Require<Text>("Text")->SetText(ToText(m_itemNum));
}

void AddHpButton::OnFrame() {
    // The ring empties with time: 1.5 seconds after the heal it is at 1 - 1.5 / 3 = 0.5.
    // CoolingEnding sets it to exactly 0 and lets taps through again.
    if (m_isCoolingTime) m_coolingProgress->SetFillAmount(1 - (Time::Now() - m_healedAt) / kCooldownSeconds);
}

void AddHpButton::CoolingEnding() {
    m_isCoolingTime = false;
    m_coolingProgress->SetFillAmount(0);
}

}  // namespace game
