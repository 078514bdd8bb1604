/*
 * Runs one item button, rocket or grenade, as a small state machine driven by the role's replies.
 * `TouchItem` only sends requests: `TakeItem` starts the hold when the role has the item,
 * `OnFixedStep` runs its clock, and `throwGrenades` or `GiveUp` ends it. A throw starts the
 * cooldown, and the target mark stays up until `GRENADERBOOM`. The two buttons share the hold's
 * progress image and the crosshairs, and each looks at the other's `m_isCatchGrenades` before it
 * starts to aim. The shown count is kept apart from the stored one, as a battle buff lets them
 * differ.
 */
#include "game/player/items/ThrowGrenades.h"

#include "engine/base/Time.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/battle/rules/GameStatistics.h"
#include "game/core/EventName.h"
#include "game/core/pool/ResoucesLoading.h"
#include "game/hud/controls/AddBulletButtonPress.h"
#include "game/menu/PopUiManager.h"
#include "game/menu/tutorial/LevelLockManager.h"
#include "game/player/guns/CrossHairSight.h"
#include "game/profile/AddObjectManager.h"
#include "game/profile/PlayerDataManager.h"
#include "game/profile/items/ItemManager.h"
#include "game/profile/save/SaveManager.h"

namespace game {

using namespace engine;

namespace {

constexpr float kHoldSeconds = 2;
constexpr float kCooldownSeconds = 3;

constexpr int kGrenadeBuff = 607;
constexpr int kRocketBuff = 608;
constexpr int kBuffedCount = 999;

// The tutorial's locks and codes.
constexpr int kRocketLock = 10;
constexpr int kGrenadeLock = 5;
constexpr int kGuideRocket = 28;
constexpr int kGuideGrenade = 26;

/// Under either buff, neither button touches the stored items.
bool IsStoreSpared() {
    const int buff = PlayerDataManager::GetInstance().m_battlebuffID;
    return buff == kGrenadeBuff || buff == kRocketBuff;
}

}  // namespace

void ThrowGrenades::Describe(ComponentType<ThrowGrenades>& type) {
    type.Operation("TouchItem", &ThrowGrenades::TouchItem);
}

// The node's name alone decides the kind; any name but this one makes a grenade button.
bool ThrowGrenades::IsRocketButton() const {
    return GetNode()->Name() == "item_1";
}

int ThrowGrenades::ItemId() const {
    return IsRocketButton() ? GameDefine::IntRPG_ID : GameDefine::IntGRENADE_ID;
}

void ThrowGrenades::OnCreate() {
    using namespace EventName;
    const bool rocket = IsRocketButton();
    Listen(rocket ? UITAKERPG : UITAKEGRENADE, &ThrowGrenades::TakeItem);
    Listen(rocket ? UITHROWRPG : UITHROWGRENADE, &ThrowGrenades::throwGrenades);
    Listen(rocket ? RPG_GIVEUP : GRENADE_GIVEUP, &ThrowGrenades::GiveUp);
    Listen(GRENADERBOOM, &ThrowGrenades::CancelWaring);
    Listen(PLAYERDATACHANGE, &ThrowGrenades::updateItemNum);
    // A grenade is spent only once it has left the hand.
    if (!rocket) Listen(GRENADE_THROWOUT, &ThrowGrenades::minItemNum);
}

void ThrowGrenades::OnFirstFrame() {
    FindControls();
    const bool rocket = IsRocketButton();
    // Only a button's own buff shows 999. Under buff 607 the grenade button starts at 999 and the
    // rocket button at its stored number, yet neither draws on the store.
    const bool buffed = PlayerDataManager::GetInstance().m_battlebuffID == (rocket ? kRocketBuff : kGrenadeBuff);
    m_itemNum = buffed ? kBuffedCount : ItemManager::instance().getItemNumById(ItemId());
    ShowCount();
    SetButtonStatus(!LevelLockManager::Instance().GetInterfaceIsLock(rocket ? kRocketLock : kGrenadeLock));
}

void ThrowGrenades::FindControls() {
    const Node* panel = Scene::Find("joyStickControl");
    if (!panel) throw Error("an item button needs \"joyStickControl\"");
    m_throwGrenades1 = panel->Require<ThrowGrenades>("itemManager/item_1");
    m_throwGrenades2 = panel->Require<ThrowGrenades>("itemManager/item_2");
    m_addBulletScript = panel->Require<AddBulletButtonPress>("addBulletButton");
    m_throwProgress = panel->Require<Image>("Crosshair/CrouchCrosshair/grenadesProgress");
    m_crossHair = panel->Require("Crosshair/CrouchCrosshair/crossHairImage");
    m_fireCrossHair = panel->Require("Crosshair/FireCrosshair/CrosshairImage");
    m_coolingProgress = GetNode()->Require<Image>("item_progress");
    m_crossHairSight = Scene::FindComponent<CrossHairSight>();
}

// Hides by alpha and leaves the node active.
void ThrowGrenades::SetButtonStatus(bool show) {
    m_isShowButton = show;
    GetNode()->Require<Button>()->SetInteractable(show);
    for (const char* part : {"", "Image", "item_progress", "Text"}) {
        GetNode()->Require<Graphic>(part)->SetColor(Color{}.WithAlpha(show ? 1 : 0));
    }
}

void ThrowGrenades::TouchItem(int type) {
    if (!m_isShowButton || m_addBulletScript->getAddBulletStatus()) return;
    EventBus::Send(EventName::GUIDE_FINISH, type == kRocket ? kGuideRocket : kGuideGrenade);
    if (m_itemNum <= 0) return PopUiManager::GetInstance().ShowPopUI(PopUiManager::EN_PopType::e_Item, true);

    // The role refuses to release what it does not hold.
    const ThrowGrenades& other = type == kRocket ? *m_throwGrenades2 : *m_throwGrenades1;
    // Comes before the cooldown test: with the other item in hand, a tap ends here and never
    // starts a second aim.
    if (other.m_isCatchGrenades) return RequestRelease(type);
    if (m_isCoolingTime) return;
    if (m_isCatchGrenades) return RequestRelease(type);
    if (!EventBus::Ask(EventName::RUNSTATE))
        EventBus::Send(type == kRocket ? EventName::RPG_AIM : EventName::GRENADE_AIM);
}

// The grenade's request carries the aimed point; the rocket's carries none.
void ThrowGrenades::RequestRelease(int type) const {
    if (type == kRocket) {
        EventBus::Send(EventName::RPG_FIRE);
    } else {
        EventBus::Send(EventName::GRENADE_FIRE, m_crossHairSight->GetSightPoint());
    }
}

void ThrowGrenades::TakeItem() {
    auto& pool = ResoucesLoading::Instance();
    // The mark is kept between holds and merely hidden, while the arc goes back to the pool in
    // `EndHold` and is taken anew for the next grenade.
    if (!m_warningEffect) m_warningEffect = pool.Instantiate(ResoucesLoading::GRENADE_WARNING_GREEN);
    if (!IsRocketButton() && !m_line) m_line = pool.Instantiate(ResoucesLoading::GRENADELINE);
    PlaceWarning();

    m_isCatchGrenades = true;
    m_throwUpdateTime = 0;
    m_throwProgress->SetFillAmount(1);
    m_crossHair->SetActive(false);
    m_fireCrossHair->SetActive(true);
}

void ThrowGrenades::OnFixedStep() {
    if (m_isCoolingTime) {
        m_coolingUpdateTime += Time::Delta();
        // Half way, at 1.5 s, the fill is 1 - 1.5 / 3 = 0.5.
        m_coolingProgress->SetFillAmount(1 - m_coolingUpdateTime / kCooldownSeconds);
        m_isCoolingTime = m_coolingUpdateTime < kCooldownSeconds;
    }
    if (m_isCatchGrenades) StepHold();
}

void ThrowGrenades::StepHold() {
    m_throwUpdateTime += Time::Delta();
    // The image empties over two seconds: 0.5 s into the hold it stands at 0.75.
    m_throwProgress->SetFillAmount(1 - m_throwUpdateTime / kHoldSeconds);
    // Repeated until the role confirms.
    if (m_throwUpdateTime >= kHoldSeconds) RequestRelease(IsRocketButton() ? kRocket : kGrenade);
    PlaceWarning();
}

void ThrowGrenades::PlaceWarning() {
    if (!m_warningEffect) return;
    m_warningEffect->SetPosition(m_crossHairSight->GetSightPoint());
    // The mark shows only where the sight rests on a floor.
    m_warningEffect->SetActive(m_crossHairSight->IsFloor());
}

void ThrowGrenades::throwGrenades() {
    // A confirmation without an item in hand is dropped, so it neither counts a throw nor restarts
    // the cooldown.
    if (!m_isCatchGrenades) return;
    EndHold();
    // A rocket is spent here; a grenade waits for `GRENADE_THROWOUT`.
    if (IsRocketButton()) {
        minItemNum();
        GameStatistics::addRPGCount(1);
    } else {
        GameStatistics::addGreanadeCount(1);
    }
    m_isCoolingTime = true;
    m_coolingUpdateTime = 0;
    m_coolingProgress->SetFillAmount(1);
}

void ThrowGrenades::GiveUp() {
    // Runs before the check because the mark outlasts the hold after a throw.
    CancelWaring();
    if (!m_isCatchGrenades) return;
    EndHold();
    // A hold given up sets off no cooldown.
    m_isCoolingTime = false;
}

void ThrowGrenades::EndHold() {
    m_isCatchGrenades = false;
    m_throwProgress->SetFillAmount(0);
    m_crossHair->SetActive(true);
    m_fireCrossHair->SetActive(false);
    ResoucesLoading::Instance().Remove(std::exchange(m_line, nullptr));
}

void ThrowGrenades::CancelWaring() {
    if (m_warningEffect) m_warningEffect->SetActive(false);
}

void ThrowGrenades::minItemNum() {
    // The stored number must be above zero, so this cannot take it negative.
    if (!IsStoreSpared() && ItemManager::instance().getItemNumById(ItemId()) > 0) {
        AddObjectManager::Instance().AddObjectByObjectInfo({GameDefine::EN_ObjectType::ObjectItem, ItemId(), -1});
        SaveManager::Instance().addDailyDataByType(GameDefine::DailyDataType::e_useItem, 1);
    }
    // The shown count drops in either case, so under a buff 999 becomes 998 while the store stays
    // as it was.
    --m_itemNum;
    ShowCount();
}

void ThrowGrenades::updateItemNum() {
    // Under a buff a data change must not overwrite the running count with the stored number.
    if (!IsStoreSpared()) m_itemNum = ItemManager::instance().getItemNumById(ItemId());
    ShowCount();
}

void ThrowGrenades::ShowCount() {
    GetNode()->Require<Text>("Text")->SetText(std::to_string(m_itemNum));
}

}  // namespace game
