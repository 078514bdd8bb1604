/*
 * Runs the button for special bullets: loading, spending, refilling and buying their clips. A tap
 * or the last shot leads to RELOADCLIP; when UIADDBULLET arrives with the special type, a timer
 * runs for the reload time and ReloadBulletSucess then fills the magazine. m_IsReload says whether
 * the end of the reload may spend a clip, and m_IsReloading keeps Shoot from counting bullets
 * meanwhile. InitData copies the gun's figures and the clip count, so it has to run again when the
 * gun or the stock changes.
 */
#include "game/hud/controls/SpecialBulletButtonPress.h"

#include "engine/base/Strings.h"
#include "engine/scene/Node.h"
#include "engine/services/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EventName.h"
#include "game/economy/BuyManager.h"
#include "game/hud/BattleUIManager.h"
#include "game/menu/PopUiManager.h"
#include "game/menu/tutorial/LevelLockManager.h"
#include "game/player/guns/HeroWeaponData.h"
#include "game/player/role/PlayerData.h"
#include "game/profile/AddObjectManager.h"
#include "game/profile/PlayerDataManager.h"
#include "game/profile/gear/SpecialBulletItem.h"
#include "game/profile/items/ItemManager.h"

namespace game {

using namespace engine;

using namespace ControlPanel;

namespace {

int CountClips(int itemId) {
    return std::max(0, ItemManager::instance().getItemNumById(itemId));
}

void AddClips(int itemId, int count) {
    AddObjectManager::Instance().AddObjectByObjectInfo({GameDefine::EN_ObjectType::ObjectItem, itemId, count});
}

}  // namespace

void SpecialBulletButtonPress::OnCreate() {
    InitUI();
    Listen(EventName::UIADDBULLET, &SpecialBulletButtonPress::UIAddBullet);
    Listen(EventName::BUYSPECIALBULLET, &SpecialBulletButtonPress::BuyBulletSucess);
    Listen(EventName::UPDATESPECIALBULLET, &SpecialBulletButtonPress::UpdateDataAUI);
    Listen(EventName::UNUSESPECIALBULLET, &SpecialBulletButtonPress::UnUseSpecialBulletCip);
    Listen(EventName::UICHANGEWEAPON, &SpecialBulletButtonPress::CancelRefill);
}

void SpecialBulletButtonPress::InitUI() {
    const Node& panel = ControlPanel::Of(*this);
    m_BattleUIManager = panel.Require<BattleUIManager>();
    m_addBulletEffect = panel.Require(kReloadPanel);
    m_tBulletClipNum = GetNode()->Require<Text>("bulletClipNum");
    m_SpecialEffect = GetNode()->Require("ef_teshudanjia_jihuo");
    GetNode()->Require<Image>("SelectImage")->SetColor(kHidden);
    if (Node* cost = GetNode()->Find("CostText")) {
        m_CostText = cost->Require<Text>();
        m_costTextOrgPos = cost->LocalPosition();
        cost->SetActive(false);
    }
}

void SpecialBulletButtonPress::OnFirstFrame() {
    m_PlayerData = EventBus::Ask(EventName::GETPLAYERDATA);
    InitData();
    Refresh();
    // No touches until the role has reached its first cover.
    m_BattleUIManager->HideEventMask(false, BattleUIManager::HideMaskType::E_commom);
    SetIsVisiable(IsUnlocked(Lock::Basics));
    auto& locks = LevelLockManager::Instance();
    locks.setReloadSpecialBullet(!locks.GetInterfaceIsLock(LevelLockManager::btnId_ReloadSpecialBullet));
}

const SpecialBulletItem& SpecialBulletButtonPress::Item() const {
    return *m_PlayerData->WeaponData()->BulletItem();
}

void SpecialBulletButtonPress::InitData() {
    const HeroWeaponData& gun = *m_PlayerData->WeaponData();
    // A duration despite its name: UIAddBullet uses it as the delay until the reload is done.
    reloadSpeed = gun.Weapon_reload_speed();
    m_MaxBulletnum = static_cast<int>(gun.Weapon_magazine_size());
    m_clipItemId = Item().item_ID;
    m_BulletClipnum = CountClips(m_clipItemId);
    m_isAddBullet = false;
}

// ---- Loading and spending

void SpecialBulletButtonPress::OnClick(const PointerEvent&) {
    if (!GetNode()->IsActive() || !m_IsEnable || m_isAddBullet) return;
    Report(Deed::SpecialTapped);
    Load();
    UpdateSelectState();
    // With no ammunition the tap turns into a purchase, through the board or at once, as
    // IsPopBuyUI decides.
    if (HasAmmunition()) return;
    if (PlayerDataManager::GetInstance().IsPopBuyUI()) {
        PopUiManager::GetInstance().ShowPopUI(PopUiManager::EN_PopType::e_BuybulletBoard, true);
    } else {
        BuyBullet();
    }
}

void SpecialBulletButtonPress::Load() {
    if (m_IsLoadSpecialBullet) {
        // Topping up costs a whole clip.
        if (m_CurBulletnum >= m_MaxBulletnum || m_BulletClipnum <= 0) return;
        // With 12 of 30 bullets and 2 clips, the reload ends at 30 bullets and 1 clip; the 12 are
        // not given back.
        m_IsReload = true;
    } else {
        if (!HasAmmunition()) return;
        // Bullets still in the magazine are used first: a reload is asked for either way, but it
        // takes a clip only when the magazine is empty.
        m_IsReload = m_CurBulletnum <= 0;
        m_IsLoadSpecialBullet = true;
        EventBus::Send(EventName::RELOADSPECIALCLIP, true);
    }
    EventBus::Send(EventName::RELOADCLIP, kSpecialReload);
    SetIsEnable(false);
}

void SpecialBulletButtonPress::SelectBullet(bool select) {
    m_IsLoadSpecialBullet = select;
    EventBus::Send(EventName::RELOADSPECIALCLIP, select);
    UpdateSelectState();
}

void SpecialBulletButtonPress::Shoot(float delay) {
    // The gun's own flag decides here, not this button's, and shots during a reload cost nothing.
    if (!m_PlayerData->WeaponData()->m_IsLoadSpecialBullet || m_IsReloading) return;
    m_CurBulletnum = std::max(0, m_CurBulletnum - 1);
    if (m_CurBulletnum == 0) {
        // Without a clip the role still reloads, but back to normal bullets.
        m_IsReloading = true;
        m_IsReload = m_BulletClipnum > 0;
        if (!m_IsReload) m_BattleUIManager->CommonBulletClick();
        // The request waits for the caller's delay, and until then CancelRefill can withdraw it by
        // this name.
        CallLater("ReloadBulletDelay", delay, &SpecialBulletButtonPress::ReloadBulletDelay);
    }
    Refresh();
}

void SpecialBulletButtonPress::ReloadBulletDelay() {
    EventBus::Send(EventName::RELOADCLIP, kSpecialReload);
}

void SpecialBulletButtonPress::UIAddBullet(int type) {
    if (type != kSpecialReload) return;
    CallLater("ReloadBulletSucess", reloadSpeed, &SpecialBulletButtonPress::ReloadBulletSucess);
    m_isAddBullet = true;
}

void SpecialBulletButtonPress::ReloadBulletSucess() {
    m_IsReloading = false;
    m_isAddBullet = false;
    m_addBulletEffect->SetActive(false);
    // The exchange clears the flag even when there is no clip, so the permission does not carry
    // over to a later reload.
    if (std::exchange(m_IsReload, false) && m_BulletClipnum > 0) {
        m_CurBulletnum = m_MaxBulletnum;
        --m_BulletClipnum;
        // The stored item count has to follow the local one, or the next InitData would bring the
        // clip back.
        AddClips(m_clipItemId, -1);
    }
    Refresh();
    m_BattleUIManager->ChangeWeapon();
}

// Asked for once a swap has begun, the refill would reload the gun taken up (docs/decisions.md).
void SpecialBulletButtonPress::CancelRefill() {
    CancelCalls("ReloadBulletDelay");
    m_IsReload = false;
    // Left set, it would make Shoot return before counting any bullet of the new gun.
    m_IsReloading = false;
}

void SpecialBulletButtonPress::UnUseSpecialBulletCip() {
    // The tutorial has handed the role another gun, with clips of its own.
    InitData();
    m_BattleUIManager->CommonBulletClick();
    Refresh();
}

void SpecialBulletButtonPress::SweapBullet(int takeType) {
    // Must come before InitData, which overwrites the size and clip item of the gun put away.
    m_curBulletArr.at(m_curBulletType) = {m_CurBulletnum, m_MaxBulletnum, m_clipItemId};
    m_curBulletType = takeType;
    // Taking the count out also empties the slot, so GameCount does not return the same magazine
    // twice.
    m_CurBulletnum = std::exchange(m_curBulletArr.at(takeType), {}).bullets;
    InitData();
    Refresh();
    m_BattleUIManager->CommonBulletClick();
}

// Gives full magazines back to the stock as clips: 30 of 30 returns one, 29 of 30 none. Each is
// emptied as it is counted, so a second call adds nothing for it.
void SpecialBulletButtonPress::GameCount() {
    if (m_CurBulletnum > 0 && m_CurBulletnum == m_MaxBulletnum) {
        m_CurBulletnum = 0;
        ++m_BulletClipnum;
        AddClips(m_clipItemId, 1);
    }
    for (Magazine& magazine : m_curBulletArr) {
        // The item id kept in the slot is used, because the gun in hand may take other clips.
        if (magazine.bullets > 0 && magazine.bullets == magazine.size) AddClips(std::exchange(magazine, {}).itemId, 1);
    }
}

// ---- Getting clips

void SpecialBulletButtonPress::BuyBullet() {
    const Payment payment = BuyManager::Pay(GameDefine::EN_UnitType::UnitGold, static_cast<int>(Item().item_price));
    if (payment == Payment::Short) {
        return PopUiManager::GetInstance().ShowPopUI(PopUiManager::EN_PopType::e_ABigGold, true);
    }
    if (payment == Payment::Paid) BuyBulletSucess();
}

void SpecialBulletButtonPress::BuyBulletSucess() {
    AddClips(Item().item_ID, Item().item_number);
    UpdateDataAUI();
    if (m_CostText) ShowCost();
}

void SpecialBulletButtonPress::ShowCost() {
    constexpr float kSeconds = 1.5f;
    Node& node = *m_CostText->GetNode();
    // A second purchase within the 1.5 seconds would otherwise leave two sets of tweens on one
    // label; position, colour and text are then set afresh.
    Tweens::Kill(node);
    node.SetLocalPosition(m_costTextOrgPos);
    node.SetActive(true);
    m_CostText->SetColor({0, 1, 0, 1});
    m_CostText->SetText("-" + ToText(Item().item_price));
    Tweens::Fade(*m_CostText, 0, kSeconds);
    Tweens::MoveLocalY(node, node.Position().y + 100, kSeconds);
}

void SpecialBulletButtonPress::UpdateDataAUI() {
    InitData();
    Refresh();
}

// ---- The look

void SpecialBulletButtonPress::SetIsEnable(bool isEnabled) {
    // isEnabled is the passing state, m_IsEnable the lasting one that SetIsVisiable sets; the base
    // class's version is called below so that the lasting one stays untouched.
    BaseButton::SetIsEnable(isEnabled);
    // A button that the tutorial hides stays hidden (docs/decisions.md).
    if (!m_IsEnable) BaseButton::SetIsVisiable(false);
    m_tBulletClipNum->SetColor(LookOf(m_IsEnable, isEnabled));
}

void SpecialBulletButtonPress::SetIsVisiable(bool isVisible) {
    m_SpecialEffect->SetActive(false);
    m_IsEnable = isVisible;
    BaseButton::SetIsVisiable(isVisible);
    if (!isVisible) m_tBulletClipNum->SetColor(m_ColorDisVisiable);
}

void SpecialBulletButtonPress::Refresh() {
    UpdateBulletNum();
    UpdateBulletClipNum();
    UpdateSelectState();
}

void SpecialBulletButtonPress::UpdateBulletClipNum() {
    m_tBulletClipNum->SetText(ToText(m_BulletClipnum));
}

void SpecialBulletButtonPress::UpdateSelectState() {
    // Only the loaded state is passed on here; going back to normal bullets takes an explicit
    // CommonBulletClick, as in Shoot and SweapBullet.
    if (m_IsLoadSpecialBullet) m_BattleUIManager->SpecialBulletClick();
    m_SpecialEffect->SetActive(m_IsLoadSpecialBullet);
}

}  // namespace game
