/*
 * Keeps the rounds of each weapon and runs the reload button with its progress display. A click
 * only asks for a reload through RELOADCLIP; the reload itself starts when UIADDBULLET arrives,
 * which schedules the ending with CallLater while OnFixedStep draws the progress. m_currentBullet
 * and m_maxBullet describe the weapon in use, and the two arrays hold the figures by weapon slot.
 * Changes to the live count go through setCurrentBullet, which also refreshes the display and
 * decides whether a reload is allowed.
 */
#include "game/hud/controls/AddBulletButtonPress.h"

#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/core/EventName.h"
#include "game/core/GlobalData.h"
#include "game/hud/BattleUIManager.h"
#include "game/hud/ControlPanel.h"
#include "game/hud/controls/CrouchButtonPress.h"
#include "game/menu/tutorial/GuideManager.h"
#include "game/player/guns/HeroWeaponData.h"
#include "game/player/items/ThrowGrenades.h"
#include "game/player/role/PlayerData.h"
#include "game/profile/PlayerDataManager.h"

namespace game {

using namespace engine;

using namespace ControlPanel;

namespace {

/// The first level never runs dry until the tutorial is past this step.
constexpr int kLastBottomlessStep = 17;
constexpr int kBottomlessMagazine = 999;

// Read once, on the first frame. Passing the step later does not shrink the magazines by itself; a
// size stays until ReplaceMagazine sets another.
bool AreMagazinesBottomless() {
    return GlobalData::CurModeType() == EN_MODETYPE::E_Adventure && GlobalData::levelNum() == 1 &&
           GuideManager::Instance().GetCurrentID() <= kLastBottomlessStep;
}

}  // namespace

void AddBulletButtonPress::OnCreate() {
    const Node& panel = ControlPanel::Of(*this);
    m_BattleUIManager = panel.Require<BattleUIManager>();
    m_standCrossHair = panel.Require(kCrouchCrosshair);
    m_addBulletEffect = panel.Require(kReloadPanel);
    m_addBulletProgress = m_addBulletEffect->Require<Image>("addbullet_progress");
    m_addBulletText = m_addBulletEffect->Require<Text>("addbullet_text");
    m_crouchPress = panel.Require<CrouchButtonPress>("crouchButton");
    m_throwGrenades1 = panel.Require<ThrowGrenades>(kRocketButton);
    m_throwGrenades2 = panel.Require<ThrowGrenades>(kGrenadeButton);
    m_iSelectImage = GetNode()->Require<Image>("SelectImage");
    Answer(EventName::GETCURRENTBULLET, &AddBulletButtonPress::getCurrentBullet);
    Listen(EventName::REFRESHBULLETNUM, &AddBulletButtonPress::refreshBulletNum);
    Listen(EventName::UIADDBULLET, &AddBulletButtonPress::UIAddBullet);
}

void AddBulletButtonPress::OnFirstFrame() {
    m_playerData = EventBus::Ask(EventName::GETPLAYERDATA);
    const bool bottomless = AreMagazinesBottomless();
    // A slot without a gun gets size 0, unless the magazines are bottomless.
    for (std::size_t slot = 0; slot < m_maxBulletArr.size(); ++slot) {
        const auto& gun = PlayerDataManager::GetInstance().m_weaponData[slot];
        m_maxBulletArr[slot] = bottomless ? kBottomlessMagazine
                               : gun      ? static_cast<int>(gun->Weapon_magazine_size())
                                          : 0;
    }
    // Every weapon starts full, and the one in slot 0 is shown first.
    m_curBulletArr = m_maxBulletArr;
    m_maxBullet = m_currentBullet = m_maxBulletArr[0];
    updateBulletNum();
    SetButtonStatus(IsUnlocked(Lock::Basics));
}

// While the button is locked no reload is asked for, but the click still reaches
// CommonBulletClick.
void AddBulletButtonPress::OnClick(const PointerEvent&) {
    if (m_isShowButton) {
        addBullet();
        // Going back from special bullets takes a reload, even with a full magazine.
        if (!m_IsButtonSelect) EventBus::Send(EventName::RELOADCLIP, kNormalReload);
    }
    m_BattleUIManager->CommonBulletClick();
}

void AddBulletButtonPress::addBullet() {
    // Refused with a full magazine, during a normal reload, and while either throw button reports
    // a grenade in hand.
    if (!m_canAddBullet || m_throwGrenades1->GetIsCatchGrenades() || m_throwGrenades2->GetIsCatchGrenades()) return;
    Report(Deed::ReloadAsked);
    EventBus::Send(EventName::RELOADCLIP, kNormalReload);
}

// ---- The magazines

void AddBulletButtonPress::setCurrentBullet(int bulletNum) {
    // The array is not touched here, so the entry of the weapon in use may lag behind until
    // changeWeaponBullet saves it.
    m_currentBullet = bulletNum;
    updateBulletNum();
}

void AddBulletButtonPress::updateBulletNum() {
    m_BattleUIManager->ChangeWeapon();
    // A full magazine turns the button off; the first missing round turns it on again.
    setBulletStatus(m_currentBullet != m_maxBullet);
}

void AddBulletButtonPress::changeWeaponBullet(int weaponType) {
    // The live count must be saved before the slot changes. Leaving slot 0 with 12 of 30 rounds
    // stores 12 there, and coming back restores 12. A slot outside the array throws, because of
    // at().
    m_curBulletArr.at(m_curBulletType) = m_currentBullet;
    m_curBulletType = weaponType;
    m_maxBullet = m_maxBulletArr.at(weaponType);
    setCurrentBullet(m_curBulletArr.at(weaponType));
}

// Sets a new size and fills the magazine to it. For a weapon that is not in use only the arrays
// change, and the display follows at the next switch.
void AddBulletButtonPress::ReplaceMagazine(int weaponType, int size) {
    m_maxBulletArr.at(weaponType) = m_curBulletArr.at(weaponType) = size;
    if (weaponType != m_curBulletType) return;
    m_maxBullet = size;
    setCurrentBullet(size);
}

void AddBulletButtonPress::refreshBulletNum() {
    ReplaceMagazine(m_curBulletType, static_cast<int>(m_playerData->WeaponData()->Weapon_magazine_size()));
}

// ---- The look

void AddBulletButtonPress::setBulletStatus(bool mayReload) {
    // This flag says whether a reload makes sense now, while m_isShowButton says whether the
    // button is unlocked. Repaint needs both for the color.
    m_canAddBullet = mayReload;
    GetNode()->Require<Button>()->SetEnabled(mayReload);
    Repaint();
}

void AddBulletButtonPress::SetButtonStatus(bool buttonStatus) {
    m_isShowButton = buttonStatus;
    GetNode()->Require<Button>()->SetInteractable(buttonStatus);
    Repaint();
}

void AddBulletButtonPress::SelectBullet(bool select) {
    m_IsButtonSelect = select;
    Repaint();
}

// The ring has the button's look while normal bullets are chosen (docs/decisions.md).
void AddBulletButtonPress::Repaint() {
    const Color color = LookOf(m_isShowButton, m_canAddBullet);
    GetNode()->Require<Image>()->SetColor(color);
    m_iSelectImage->SetColor(m_IsButtonSelect ? color : kHidden);
}

// ---- Reloading

float AddBulletButtonPress::ReloadSeconds() const {
    return m_playerData->WeaponData()->Weapon_reload_speed();
}

// Starts either kind of reload and ignores other types. A normal one also blocks the button until
// it is over. Both show the progress, drawn once at the end here so that the panel does not open
// with old figures.
void AddBulletButtonPress::UIAddBullet(int type) {
    if (type != kNormalReload && type != kSpecialReload) return;
    m_crouchPress->playerCrouch();
    if (type == kNormalReload) {
        setBulletStatus(false);
        CallLater("addBulletSurcess", ReloadSeconds(), &AddBulletButtonPress::addBulletSurcess);
    } else {
        CallLater("ReloadBulletSucess", ReloadSeconds(), &AddBulletButtonPress::ReloadBulletSucess);
    }
    m_isAddBullet = true;
    m_standCrossHair->SetActive(false);
    m_addBulletEffect->SetActive(true);
    addBulletProgressAction();
}

void AddBulletButtonPress::OnFixedStep() {
    if (!m_isAddBullet) return;
    m_updateTime += Time::Delta();
    addBulletProgressAction();
}

void AddBulletButtonPress::addBulletProgressAction() {
    // Half a second into a reload of 2 seconds the ring is filled to 0.25 and the text reads 1.5.
    // The lower limit keeps the text from going negative if a step comes after the time is up but
    // before the delayed call.
    m_addBulletProgress->SetFillAmount(m_updateTime / ReloadSeconds());
    m_addBulletText->SetText(ToFixed(std::max(0.f, ReloadSeconds() - m_updateTime), 1));
}

void AddBulletButtonPress::addBulletSurcess() {
    Report(Cue::Reloaded);
    // Count and maximum are now equal, so the button stays off until a round is used.
    setCurrentBullet(m_maxBullet);
    EndProgress();
}

// The count of normal rounds is left alone, unlike in addBulletSurcess.
void AddBulletButtonPress::ReloadBulletSucess() {
    EndProgress();
    m_BattleUIManager->ChangeWeapon();
}

void AddBulletButtonPress::EndProgress() {
    m_isAddBullet = false;
    // UIAddBullet does not reset the clock, so the next reload relies on this to start from 0.
    m_updateTime = 0;
    // The crosshair comes back only if getCrouchStatus says so at this moment, since the stance
    // may have changed during the reload.
    m_standCrossHair->SetActive(m_crouchPress->getCrouchStatus());
    m_addBulletEffect->SetActive(false);
    m_addBulletProgress->SetFillAmount(0);
}

}  // namespace game
