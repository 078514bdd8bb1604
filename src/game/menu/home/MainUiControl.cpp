/*
 * Runs the home menu: the back button, settings panels, gift strip, red points, online gift
 * countdown and hero detail. OnCreate finds the nodes that the other methods use, OnEnable
 * subscribes and refreshes, and OnFirstFrame grants VIP benefits and opens a screen that a battle
 * asked for. While the menu is enabled, each PLAYERDATACHANGE runs RefreshPresentButtons again.
 * Two nodes double as state through their active flags: the detail button tells control() whether
 * the hero detail is closed, and the online tip tells UpdateTime that a gift is waiting.
 */
#include "game/menu/home/MainUiControl.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/services/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/controls/Button.h"
#include "game/core/FunctionSwitch.h"
#include "game/economy/BuyManager.h"
#include "game/economy/PushManager.h"
#include "game/economy/live/MissionManager.h"
#include "game/economy/live/UDActMgr.h"
#include "game/economy/live/activity/UIActivity.h"
#include "game/menu/PopUiManager.h"
#include "game/menu/WeaponDataManager.h"
#include "game/menu/Widgets.h"
#include "game/menu/equipment/EquipManager.h"
#include "game/menu/navigation/AnimationPosition.h"
#include "game/menu/navigation/MainFunc.h"
#include "game/menu/navigation/MenuBack.h"
#include "game/menu/tutorial/GuideManager.h"
#include "game/profile/PlayerDataManager.h"
#include "game/profile/VipManage.h"
#include "game/profile/save/SaveManager.h"

namespace game {
namespace {

using engine::EventBus::Send;
using Pop = PopUiManager::EN_PopType;
using namespace Widgets;

constexpr int kFirstGun = 1101;
constexpr int kVipGun = 1102;
constexpr int kIdlePose = 0;
constexpr float kCountdownInterval = 0.99f;
constexpr float kDetailSlideSeconds = 0.33f;
// Runs parallel to haveArr: ShowPresent uses one index for both, so a change of order here needs
// the same change in RefreshPresentButtons.
constexpr std::array kGiftOffers{Pop::e_NewBie, Pop::e_OldMan, Pop::e_BestGod};

bool IsOwned(EN_KindType pack) {
    return BuyManager::GetInstance().IsHavedByKindId(pack);
}

void Offer(Pop kind) {
    PopUiManager::GetInstance().ShowPopUI(kind, true);
}

}  // namespace

void MainUiControl::Describe(engine::ComponentType<MainUiControl>& type) {
    type.Field("m_sprite", &MainUiControl::m_sprite);
    type.Operation("GoSetting", &MainUiControl::GoSetting);
    type.Operation("BackTitle", &MainUiControl::BackTitle);
    type.Operation("BackSetting", &MainUiControl::BackSetting);
    type.Operation("GoHelp", &MainUiControl::GoHelp);
    type.Operation("GoAbout", &MainUiControl::GoAbout);
    type.Operation("GoCdKey", &MainUiControl::GoCdKey);
    type.Operation("BuyVip", &MainUiControl::BuyVip);
    type.Operation("OpenActCenter", &MainUiControl::OpenActCenter);
    type.Operation("ShowCheapGift", &MainUiControl::ShowCheapGift);
    type.Operation("GotoOnlineInfo", &MainUiControl::GotoOnlineInfo);
    type.Operation("ShowNotice", &MainUiControl::ShowNotice);
    type.Operation("ShowPresent", &MainUiControl::ShowPresent);
    type.Operation("ShowPlayerDetail", &MainUiControl::ShowPlayerDetail);
}

// ---- Entering the menu

void MainUiControl::OnCreate() {
    GlobalData::m_curScene = "MenuScene";

    const engine::Node* canvas = GetNode();
    m_animPos = canvas->Require<AnimationPosition>();
    m_btnBack = engine::Scene::Find("BackBtn");
    m_panelInfo = canvas->Require("PanelInfo");
    m_PanelBtm = canvas->Require("PanelBtm");
    DetailButtonObject = canvas->Require("PlayerDetailButton");
    m_settingObject = canvas->Require("SettingPanel");
    m_helpObject = canvas->Require("HelpPanel");
    m_aboutObject = canvas->Require("AboutPanel");
    m_onlineGo = canvas->Require("OnlineInfo");
    m_vipObject = canvas->Require("PanelPresent/PresentVip");
    m_actTipGo = canvas->Require("PanelPresent/PresentCenter/TipImg");
    m_onlineTipGo = canvas->Require("PanelPresent/OnlineTimeButton/TipImg");
    m_timeGo = canvas->Require("PanelPresent/OnlineTimeButton/Time");

    auto* about = m_aboutObject->Require<engine::Text>("Window/aboutInfo");
    // The text set in the scene holds the placeholder "gameversion", which is swapped for the real
    // version.
    about->SetText(engine::Replace(about->GetText(), "gameversion", FunctionSwitch::VERSION()));

    // These start hidden whatever state the scene gives them. ShowActivityTip decides about the
    // activity tip again in OnEnable.
    for (engine::Node* node : {m_settingObject, m_helpObject, m_aboutObject, m_onlineGo, m_actTipGo}) {
        node->SetActive(false);
    }
    // Comes after the lookups, since it uses the info panel, the detail button, the bottom bar and
    // the back button.
    UIReset();
    // OnDisable leaves this subscription in place, unlike the two that OnEnable makes.
    Listen(EventName::CHANGEBUTTONTOBACK, &MainUiControl::changeButtonBack);
}

void MainUiControl::OnEnable() {
    m_panelInfo->SetActive(false);
    Send(EventName::CHANGE_UI_PLAYER_STATE_BY_ID, kIdlePose);
    ListenOn(GetNode(), EventName::MAINMENUBACKFROMMAIN, &MainUiControl::control);
    Listen(EventName::PLAYERDATACHANGE, &MainUiControl::RefreshPresentButtons);
    RefreshPresentButtons();
    ShowActivityTip();
    // At once, rather than at the next tick: the countdown would otherwise show the time at which the menu was left.
    UpdateTime();
}

// Undoes the two subscriptions of OnEnable, so that leaving and entering the menu again does not
// add them twice.
void MainUiControl::OnDisable() {
    UnlistenOn(GetNode(), EventName::MAINMENUBACKFROMMAIN);
    Unlisten(EventName::PLAYERDATACHANGE);
}

void MainUiControl::OnFirstFrame() {
    // After a battle this hides the main menu, so it cannot be left to the bottom buttons to go first.
    MainFunc::EnsureRegistry();

    // Goes before ChangeVipImage, which reads the VIP flag that this sets.
    GrantVipBenefits();
    ChangeVipImage();
    OpenScreenAskedForByBattle();
    CheckEquip();
    // On a first login the activity tip goes dark here, even if ShowActivityTip has just lit it.
    // The push point is kept for players who are not new.
    if (GlobalData::m_firstLogin) {
        m_actTipGo->SetActive(false);
        if (!GlobalData::m_isNewPlayer) PushManager::Instance().PushPoint("enterPush", "all");
    }
}

// The owned pack is the source, and the VIP flag is set from it again at each entry. The gun is
// unlocked only while it is missing, so repeated entries do not unlock it twice.
void MainUiControl::GrantVipBenefits() {
    if (!IsOwned(EN_KindType::e_VIPPre)) return;
    WeaponDataManager& guns = WeaponDataManager::instance();
    if (guns.IsNoHaveGunById(kVipGun)) guns.weaponUnLock(kVipGun);
    VipManage::GetInstance().SetIsBuyVip(true);
}

// The three flags are tested one by one, not as alternatives: if several are set, each screen is
// opened in turn, the shop last.
void MainUiControl::OpenScreenAskedForByBattle() {
    // The screens look at these flags as they open, so each is cleared afterwards.
    if (GlobalData::m_exitToEquip) {
        MainFunc::gotoEquip();
        GlobalData::m_exitToEquip = false;
    }
    if (GlobalData::m_exitToWeapon) {
        const int carried = PlayerDataManager::GetInstance().GetFirstWeaponIDs();
        // A carried value is the gun id times 1000 plus its level, while one up to 9999 is taken
        // as a bare id. Both 1103005 and 1103 give gun 1103, and less 1101 that is position 2,
        // counted from 0.
        MainFunc::gotoWeapon(0, (carried > 9999 ? carried / 1000 : carried) - kFirstGun);
        GlobalData::m_exitToWeapon = false;
    }
    if (GlobalData::m_exitToShop) {
        MainFunc::gotoShop(static_cast<int>(GameDefine::EN_GoodType::GoodWeapen));
        if (!IsOwned(EN_KindType::e_YellowAK46) || !IsOwned(EN_KindType::e_YellowM82A1)) ShowPresent(2);
        GlobalData::m_exitToShop = false;
    }
}

// ---- Settings

void MainUiControl::GoSetting() {
    PlayClick();
    m_settingObject->SetActive(true);
}

void MainUiControl::BackTitle() {
    PlayClick();
    m_settingObject->SetActive(false);
}

void MainUiControl::BackSetting() {
    GoSetting();
    m_helpObject->SetActive(false);
    m_aboutObject->SetActive(false);
}

// BackTitle brings both the click sound and the closing of the settings, so help, about and the
// gift code board add only what they open.
void MainUiControl::GoHelp() {
    BackTitle();
    m_helpObject->SetActive(true);
}

void MainUiControl::GoAbout() {
    BackTitle();
    m_aboutObject->SetActive(true);
}

void MainUiControl::GoCdKey() {
    BackTitle();
    engine::Instantiate("common/CdKeyBoard");
}

// ---- The gift strip and the red points

void MainUiControl::BuyVip() {
    PlayClick();
    Offer(Pop::e_Vip);
}

void MainUiControl::ShowCheapGift() {
    PlayClick();
    Offer(Pop::e_CheapGift);
}

// Relies on haveArr as RefreshPresentButtons last filled it.
void MainUiControl::ShowPresent(int preId) {
    PlayClick();
    for (std::size_t pack = 0; pack < haveArr.size(); ++pack) {
        // The count goes down only at packs not owned, because && skips the decrement for the
        // others. With only the first pack owned, preId 0 opens the second and preId 1 the third;
        // preId 2 runs off the end and opens nothing.
        if (!haveArr[pack] && preId-- == 0) return Offer(kGiftOffers[pack]);
    }
}

void MainUiControl::OpenActCenter() {
    PlayClick();
    // Opening the centre puts the tip out at once, with or without rewards left; ShowActivityTip
    // looks again at the next OnEnable.
    m_actTipGo->SetActive(false);
    MainFunc::m_activityMenu->GetNode()->SetActive(true);
}

void MainUiControl::ShowNotice() {
    // While the guide holds activities back, nothing opens and the first login flag is dropped
    // here.
    if (!GuideManager::Instance().isShowActivity()) {
        GlobalData::m_firstLogin = false;
        return;
    }
    MainFunc::m_activityMenu->GetNode()->SetActive(true);
    MainFunc::m_activityMenu->ShowNotice();
}

void MainUiControl::GotoOnlineInfo() {
    PlayClick();
    m_onlineGo->SetActive(true);
}

// Works everything out afresh from the managers instead of adjusting what is shown, so it can run
// at any profile change.
void MainUiControl::RefreshPresentButtons() {
    // The second offer stands for two packs and counts as owned only with both: a player who has
    // just one of them is still offered it.
    haveArr = {IsOwned(EN_KindType::e_NewBiePre), IsOwned(EN_KindType::e_TJPre) && IsOwned(EN_KindType::e_JJPre),
               IsOwned(EN_KindType::e_BestPre)};
    // The offer button opens the first pack not yet owned; with every pack owned it would do nothing, so it goes.
    Show(GetNode(), "PanelPresent/PresentOffer", std::ranges::count(haveArr, false) > 0);
    Show(GetNode(), "PanelPresent/CheapGift", !IsOwned(EN_KindType::e_CheapGift));
    ChangeVipImage();
    OnlineInit();
    CheckEquip();
    CheckWeapon();
    // The tutorial may have lifted a bottom button out of the bar, with its red point.
    if (engine::Node* point = m_PanelBtm->Find("Imagefuc4/missionNewMess")) {
        point->SetActive(MissionManager::Instance().IsAnyMissionCompleteNotGetByType(EN_MissionType::e_null));
    }
}

void MainUiControl::ShowActivityTip() {
    const auto& open = UDActMgr::Instance().m_openActList;
    const auto hasReward = [](const auto& activity) { return UDActMgr::CheckActTask(activity->m_mode, *activity); };
    // An empty list has no reward to look for, so the first login flag decides there; otherwise
    // one open activity with a reward is enough.
    m_actTipGo->SetActive(open.empty() ? GlobalData::m_firstLogin : std::ranges::any_of(open, hasReward));
}

void MainUiControl::ChangeVipImage() {
    const bool isVip = VipManage::GetInstance().GetIsBuyVip();
    // The picture is changed only towards VIP. Without it the button keeps the sprite it already
    // has, and just the two effects are switched.
    if (isVip) SetLook(m_vipObject, VipOwned);
    Show(m_vipObject, "uief_libaotubiao-liuguang", !isVip);
    Show(m_vipObject, "ef_vip_tex", isVip);
}

void MainUiControl::CheckEquip() {
    // Looked up at each call and allowed to be missing, as the tutorial can take the button out of
    // the bar; the point then keeps its state.
    engine::Node* point = m_PanelBtm->Find("Imagefuc2/equipRedState");
    if (point) point->SetActive(EquipManager::EquipCanUpgrade());
}

void MainUiControl::CheckWeapon() {
    bool canUpgrade = false;
    for (int family = 0; family < WeaponDataManager::WEAPON_TYPE_NUM; ++family) {
        // Once one family can be upgraded, the || no longer asks about the rest.
        canUpgrade = canUpgrade || WeaponDataManager::instance().IsWeaponTypeUp(family);
    }
    if (engine::Node* point = m_PanelBtm->Find("Imagefuc1/weaponRedState")) point->SetActive(canUpgrade);
}

// Shows that an online gift can be claimed. With none claimable it only puts the tip out, which
// lets UpdateTime write the countdown again.
void MainUiControl::OnlineInit() {
    const bool isReady = std::ranges::count(SaveManager::Instance().OnlineStates, SaveManager::OnlineClaimable) > 0;
    m_onlineTipGo->SetActive(isReady);
    if (!isReady) return;
    // UpdateTime may have hidden the label when no slot was counting.
    m_timeGo->SetActive(true);
    Write(m_timeGo, "Text", "Get");
}

void MainUiControl::OnFrame() {
    m_beginTime += engine::Time::Delta();
    // At 60 frames a second, 59 frames add up to about 0.983 and the 60th passes 0.99, so the
    // label is written about once a second.
    if (m_beginTime <= kCountdownInterval) return;
    m_beginTime = 0;
    UpdateTime();
}

void MainUiControl::UpdateTime() {
    // A lit tip means that the label says "Get", which the countdown must not overwrite.
    if (m_onlineTipGo->IsActiveSelf()) return;

    const SaveManager& save = SaveManager::Instance();
    for (std::size_t slot = 0; slot < save.OnlineStates.size(); ++slot) {
        // The slots are walked in order and the first claimable or counting one settles the label;
        // slots in other states are passed over.
        if (save.OnlineStates[slot] == SaveManager::OnlineClaimable) return OnlineInit();
        if (save.OnlineStates[slot] != SaveManager::OnlineCounting) continue;

        // Held at 0 so that a slot whose time is up but whose state has not changed yet shows
        // 00:00, not a negative time. With a condition of 600 and 475 seconds online, 125 are
        // left, written as "02:05".
        const int secondsLeft = std::max(0, static_cast<int>(save.m_onlineCondition[slot] - save.OnlineTime));
        m_timeGo->SetActive(true);
        return Write(m_timeGo, "Text", fmt::format("{:02}:{:02}", secondsLeft / 60, secondsLeft % 60));
    }
    // Reached when no slot is claimable or counting, so there is no time to show.
    m_timeGo->SetActive(false);
}

// ---- The hero detail and the back button

void MainUiControl::ShowPlayerDetail() {
    Send(EventName::WEAPONEQUIPCHANGE);
    Send(EventName::CHANGE_UI_PLAYER_STATE);
    PlayerDataManager::GetInstance().initPlayerData();
    DetailButtonObject->SetActive(false);
    m_animPos->Play([this] { OnShowPlayerDetail(); });
    SetLook(m_btnBack, BackArrow);
}

void MainUiControl::OnShowPlayerDetail() {
    m_panelInfo->SetActive(true);
    auto* panel = m_panelInfo->Require<engine::Rect>();
    // Placed one panel width to the right before the slide to 0: a panel 400 wide moves from x 400
    // to x 0.
    panel->SetAnchoredPosition({panel->Width(), 0});
    engine::Tweens::MoveAnchored(*m_panelInfo, {0, 0}, kDetailSlideSeconds);
    m_PanelBtm->SetActive(false);
    m_panelInfo->Require<engine::Button>("UIPlayerController")->SetInteractable(true);
}

void MainUiControl::control() {
    // The back event may come while another menu is current, and that menu's back is not handled
    // here.
    if (MainFunc::m_currentMenu != GetNode()) return;
    // The detail button is gone from the moment that the detail begins to open.
    if (DetailButtonObject->IsActiveSelf()) return GoSetting();

    UIReset();
    m_animPos->ResetWeaponAnim();
    m_animPos->RestButtomAnim();
}

// Reacts to two places only and ignores any other value. SelectModeUI, for one, sends kOnSubScreen
// when it opens a mode.
void MainUiControl::changeButtonBack(int place) {
    if (place == MenuBack::kOnSubScreen) SetLook(m_btnBack, BackArrow);
    if (place != MenuBack::kOnMainMenu) return;

    m_animPos->Reset();
    UIReset();
    // A shortcut out of the equipment screen leaves the hero in his close-up.
    Send(EventName::EXITEQUIPMODEL);
}

// The reverse of ShowPlayerDetail and OnShowPlayerDetail together; a change to what they show or
// hide needs its counterpart here. Showing the detail button again is what makes the next back
// press open the settings.
void MainUiControl::UIReset() {
    Send(EventName::CHANGE_UI_PLAYER_STATE_BY_ID, kIdlePose);
    m_panelInfo->SetActive(false);
    m_panelInfo->Require<engine::Button>("UIPlayerController")->SetInteractable(false);
    DetailButtonObject->SetActive(true);
    m_PanelBtm->SetActive(true);
    SetLook(m_btnBack, Settings);
}

void MainUiControl::SetLook(engine::Node* button, Look look) const {
    auto* image = button->Require<engine::Image>();
    // at() throws when the index is outside the list, so m_sprite needs at least six entries for
    // Settings, which is 5.
    image->SetSprite(m_sprite.at(look));
    // Follows the sprite change, because the size is taken from the new picture.
    image->SetNativeSize();
}

}  // namespace game
