/*
 * Keeps one slot for each take type, whose m_pos says at which icon place the gun stands, with
 * place 0 for the gun in hand. A tap sends SWAPWEAPON with the wanted type and changes nothing
 * here. UICHANGEWEAPON then moves the places, the bullet count and the crosshair, and
 * CHANGEWEAPONFINISH redraws the icons and passes the new type to the battle UI and the reload
 * button. The tutorial's gun comes in through SENDGUIDEAWARD and takes over the carbine's slot.
 */
#include "game/hud/controls/ChangeWeapon.h"

#include <fmt/format.h>

#include "engine/base/Strings.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/EventName.h"
#include "game/core/GlobalData.h"
#include "game/core/audio/AudioMusicManager.h"
#include "game/hud/BattleUIManager.h"
#include "game/hud/ControlPanel.h"
#include "game/hud/controls/AddBulletButtonPress.h"
#include "game/hud/controls/CrouchButtonPress.h"
#include "game/hud/controls/FireButtonPress.h"
#include "game/player/guns/HeroWeaponData.h"
#include "game/player/items/ThrowGrenades.h"
#include "game/player/role/PlayerData.h"
#include "game/profile/PlayerDataManager.h"

namespace game {

using namespace engine;

using namespace ControlPanel;

namespace {

constexpr float kSwapLockSeconds = 0.2f;

}  // namespace

void ChangeWeapon::Describe(ComponentType<ChangeWeapon>& type) {
    type.Operation("ClickChangeButton", &ChangeWeapon::ClickChangeButton);
}

void ChangeWeapon::OnCreate() {
    const Node& panel = ControlPanel::Of(*this);
    m_BattleUIManager = panel.Require<BattleUIManager>();
    m_crouchPress = panel.Require<CrouchButtonPress>("crouchButton");
    m_firePress = panel.Require<FireButtonPress>("fireButton");
    m_addBulletScript = panel.Require<AddBulletButtonPress>("addBulletButton");
    m_fireCrossHair = panel.Require(kFireCrosshair);
    m_snipeCrossHair = panel.Require(kSnipeCrosshair);
    m_throwGrenades1 = panel.Require<ThrowGrenades>(kRocketButton);
    m_throwGrenades2 = panel.Require<ThrowGrenades>(kGrenadeButton);
    m_tBulletNum = GetNode()->Require<Text>("reloadbulletNum");
    m_ReloadBulletProgress = GetNode()->Require<Image>("reloadTimeCount");
    for (int type = 0; type < e_Max; ++type) {
        // The template shows the three kinds in the order of their take types.
        m_WeaponPos[type] = GetNode()->Require<Image>(fmt::format("weapon_{}", type + 1));
        m_BattleWeapons[type].m_weaponType = static_cast<EN_WeaponTakeType>(type);
        // Kept with the slot now, because RefreshWeaponImage later puts other sprites on these
        // places.
        m_BattleWeapons[type].m_WeaponImage = m_WeaponPos[type]->GetSprite();
    }
    Listen(EventName::UICHANGEWEAPON, &ChangeWeapon::UIChangeWeapon);
    Listen(EventName::CHANGEWEAPONFINISH, &ChangeWeapon::WeaponChangeFinish);
    Listen(EventName::SNIPERAIM, &ChangeWeapon::openSnipeCamera);
    Listen(EventName::SENDGUIDEAWARD, &ChangeWeapon::GuideAward);
}

void ChangeWeapon::OnFirstFrame() {
    ReadCarriedGuns();
    RefreshWeaponImage();
    SetBulletNum(m_BattleWeapons[e_Carbine].m_CurBullet, m_BattleWeapons[e_Carbine].m_TotalBullet);
}

// wpn_type counts from 1 and the slots from 0, so a gun with wpn_type 2 fills slot 1, the
// sniper's. Each gun starts with a full magazine and at the place equal to its take type, which
// puts the carbine in hand. A slot without a gun keeps m_pos at -1.
void ChangeWeapon::ReadCarriedGuns() {
    for (WeaponInfo& slot : m_BattleWeapons) {
        for (const auto& gun : PlayerDataManager::GetInstance().m_weaponData) {
            if (!gun || gun->wpn_ID <= 0 || gun->wpn_type != slot.m_weaponType + 1) continue;
            slot.m_TotalBullet = slot.m_CurBullet = static_cast<int>(gun->Weapon_magazine_size());
            slot.m_weaponID = gun->wpn_ID;
            slot.m_pos = slot.m_weaponType;
            ++m_WeaponNum;
        }
    }
}

// Falls back to the carbine when no slot is at place 0, so the result can always index
// m_BattleWeapons.
int ChangeWeapon::GetCurWeaponIndex() const {
    const auto slot = std::ranges::find(m_BattleWeapons, 0, &WeaponInfo::m_pos);
    return slot == m_BattleWeapons.end() ? e_Carbine : slot->m_weaponType;
}

ChangeWeapon::EN_WeaponTakeType ChangeWeapon::GetWeaponTypeByContainer(EN_WeaponContainer container) const {
    // Passing e_Max throws std::out_of_range.
    return m_containWeaponData.at(static_cast<std::size_t>(container));
}

ChangeWeapon::EN_WeaponContainer ChangeWeapon::GetContainerTypeByWeaponType(EN_WeaponTakeType type) const {
    const auto found = std::ranges::find(m_containWeaponData, type);
    if (found == m_containWeaponData.end()) return EN_WeaponContainer::e_CurrentBig;
    return static_cast<EN_WeaponContainer>(found - m_containWeaponData.begin());
}

// ---- The display

void ChangeWeapon::SetBulletNum(int curBullet, int maxBullet) {
    // The slot of the gun in hand remembers the count too, so that it can be shown again when the
    // gun comes back after a swap.
    m_BattleWeapons[GetCurWeaponIndex()].m_CurBullet = m_TextCurnum = curBullet;
    if (maxBullet != 0) m_TextMaxNum = maxBullet;
    UpdateBulletNum();
}

// Changes the shown number only; the slot's m_CurBullet stays as it was.
void ChangeWeapon::Fire(int curNum) {
    m_TextCurnum = curNum;
    UpdateBulletNum();
}

void ChangeWeapon::UpdateBulletNum() {
    m_tBulletNum->SetText(fmt::format("{}/{}", m_TextCurnum, m_TextMaxNum));
    // With 15 of 30 the bar stands at 0.5. The casts prevent an integer division, which would give
    // 0 until the magazine is full, and a size of 0 gives an empty bar instead of a division by
    // zero.
    SetImageProgress(m_TextMaxNum > 0 ? static_cast<float>(m_TextCurnum) / static_cast<float>(m_TextMaxNum) : 0);
}

void ChangeWeapon::SetImageProgress(float value) {
    m_ReloadBulletProgress->SetFillAmount(value);
}

void ChangeWeapon::SetButtonStatus(bool buttonStatus) {
    for (const char* part : {"", "wp_change_1", "wp_change_2", "weapon_1", "weapon_2"}) {
        GetNode()->Require<Image>(part)->SetColor(buttonStatus ? kShown : kHidden);
    }
}

void ChangeWeapon::RefreshWeaponImage() {
    // Goes by place, not by gun, so that a place without a gun is switched off. With a sniper in
    // hand and a carbine at place 1, place 2 shows nothing. Place 0 has no wp_change picture of
    // its own.
    for (int place = 0; place < e_Max; ++place) {
        const auto slot = std::ranges::find(m_BattleWeapons, place, &WeaponInfo::m_pos);
        const bool taken = slot != m_BattleWeapons.end();
        m_WeaponPos[place]->SetEnabled(taken);
        if (place > 0) GetNode()->Require<Image>(fmt::format("wp_change_{}", place))->SetEnabled(taken);
        if (taken) m_WeaponPos[place]->SetSprite(slot->m_WeaponImage);
    }
    m_isChangeWeapon = m_WeaponNum > 1;
    if (!m_isChangeWeapon) GetNode()->Require<Image>("wp_change_button/wp_change_button_1")->SetColor(kDimmed);
}

// ---- Swapping

void ChangeWeapon::ClickChangeButton(int /*changeId*/) {
    // No swap is asked for while a rocket or grenade is in hand, with a single gun, just after
    // another swap or during a reload.
    if (m_throwGrenades1->GetIsCatchGrenades() || m_throwGrenades2->GetIsCatchGrenades()) return;
    if (!m_isChangeWeapon || !m_isChangeWeaponFinish || m_addBulletScript->getAddBulletStatus()) return;
    // Place 2 is used only when place 1 is empty, as with a carbine at 0 and an autocannon at 2.
    for (const int place : {1, 2}) {
        const auto next = std::ranges::find(m_BattleWeapons, place, &WeaponInfo::m_pos);
        if (next != m_BattleWeapons.end()) return EventBus::Send(EventName::SWAPWEAPON, next->m_weaponType);
    }
}

void ChangeWeapon::UIChangeWeapon() {
    ChangeWeaponBySystem();
    AudioMusicManager::PlayEffectByID(GameDefine::UI_button);
}

void ChangeWeapon::ChangeWeaponBySystem() {
    m_isChangeWeaponFinish = false;
    CallLater("changeWeaponFinish", kSwapLockSeconds, &ChangeWeapon::changeWeaponFinish);
    Report(Deed::Swapped);
    // Tells a pending snipeCloseDelay of the fire button that the sniper's last shot no longer
    // concerns the gun in hand.
    m_firePress->m_isChangeWP = true;

    // The role also swaps by itself, and then not always to the next gun.
    if (const PlayerData* role = EventBus::Ask(EventName::GETPLAYERDATA)) BringToHand(role->WeaponData()->wpn_type - 1);
    // Has to follow BringToHand: CurrentWeapon() is now the new gun, and SetBulletNum writes to
    // the slot at place 0.
    SetBulletNum(CurrentWeapon().m_CurBullet, CurrentWeapon().m_TotalBullet);
    CrossHailChangeFinish();
}

void ChangeWeapon::BringToHand(int takeType) {
    WeaponInfo& wanted = m_BattleWeapons.at(takeType);
    // 0 means already in hand and -1 not carried; neither moves anything.
    if (wanted.m_pos <= 0) return;
    // With two guns the places are exchanged, so guns at 0 and 2 stay on 0 and 2. The rotation
    // below would not do here: it would also move the missing gun's -1, and with 2 steps (-1 + 3 -
    // 2) % 3 gives 0, the place of the gun in hand.
    if (m_WeaponNum < e_Max) return std::swap(wanted.m_pos, m_BattleWeapons[GetCurWeaponIndex()].m_pos);

    // Copied first, because the loop changes wanted.m_pos too. With 1 step, places 0, 1, 2 become
    // 2, 0, 1; with 2 steps they become 1, 2, 0. Adding e_Max keeps the sum from going negative
    // before the remainder is taken.
    const int steps = wanted.m_pos;
    for (WeaponInfo& slot : m_BattleWeapons) slot.m_pos = (slot.m_pos + e_Max - steps) % e_Max;
}

// Relies on the places that ChangeWeaponBySystem has set, so the type passed on is the new gun's
// only after UICHANGEWEAPON.
void ChangeWeapon::WeaponChangeFinish() {
    RefreshWeaponImage();
    m_BattleUIManager->SweaponWeapon(GetCurWeaponType());
    m_addBulletScript->changeWeaponBullet(GetCurWeaponType());
    m_BattleUIManager->ChangeWeapon();
}

void ChangeWeapon::CrossHailChangeFinish() {
    // A crouched role uses the wide view's crosshair, so neither gun crosshair may be turned on.
    if (m_crouchPress->getCrouchStatus()) return;
    const bool sniper = GetCurWeaponType() == e_Snipe;
    m_fireCrossHair->SetActive(!sniper);
    m_snipeCrossHair->SetActive(sniper);
    EventBus::Send(EventName::OPENSNIPEGLASS, sniper);
}

// Opening replaces the normal crosshair with the sniper's; closing does not bring the normal one
// back.
void ChangeWeapon::openSnipeCamera(bool isOpen) {
    if (isOpen) m_fireCrossHair->SetActive(false);
    m_snipeCrossHair->SetActive(isOpen);
}

// ---- The tutorial's gun

void ChangeWeapon::GuideAward(int awardType, int wpnId) {
    const bool known = awardType == EventName::kGuideGunForBattle || awardType == EventName::kGuideGunOnTrial;
    if (known && GlobalData::CurModeType() != EN_MODETYPE::E_Infinite) TakeAwardedGun(wpnId);
    if (awardType != EventName::kGuideGunForBattle) return;
    const auto former = static_cast<std::size_t>(GetContainerTypeByWeaponType(e_Carbine));
    // Puts the carbine in the first container and what stood there in the carbine's former one. If
    // it is first already, the swap changes nothing.
    std::swap(m_containWeaponData[0], m_containWeaponData[former]);
    CrossHailChangeFinish();
}

void ChangeWeapon::TakeAwardedGun(int wpnId) {
    HeroWeaponData gun;
    gun.LoadDataById(ToText(wpnId));
    WeaponInfo& slot = m_BattleWeapons[e_Carbine];
    slot.m_weaponID = gun.wpn_ID;
    slot.m_TotalBullet = slot.m_CurBullet = static_cast<int>(gun.Weapon_magazine_size());
    // The reload button keeps magazines of its own by take type, so it has to learn the new size
    // as well.
    m_addBulletScript->ReplaceMagazine(e_Carbine, slot.m_TotalBullet);
}

}  // namespace game
