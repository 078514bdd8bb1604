#include "game/menu/navigation/MainFunc.h"

#include "engine/render/particles/ParticleEmitter.h"
#include "engine/scene/Scene.h"
#include "game/core/GlobalData.h"
#include "game/data/Tables.h"
#include "game/economy/PushManager.h"
#include "game/economy/live/activity/UIActivity.h"
#include "game/menu/GuideCodes.h"
#include "game/menu/WeaponDataManager.h"
#include "game/menu/Widgets.h"
#include "game/menu/map/LevelManager.h"
#include "game/menu/navigation/AnimationPosition.h"
#include "game/menu/navigation/MainSceneControl.h"
#include "game/menu/navigation/MenuBack.h"
#include "game/menu/tutorial/GuideManager.h"
#include "game/profile/save/SaveManager.h"

namespace game {
namespace {

using engine::Node;
using engine::EventBus::Send;

const engine::Vec3 kClickEffectOffset{0, 35, 0};

Node* FindAndHide(std::string_view name) {
    const engine::Handle node = engine::Scene::Find(name);
    node->SetActive(false);
    return node;
}

void SkipIgnoredGuideStep() {
    GuideManager& tutorial = GuideManager::Instance();
    if (guide::Instance().getIntById(tutorial.GetCurrentID(), "ingore") == 1) tutorial.GuideNext();
}

// After a restart the tutorial resumes at the first step of the group that was running, which may wait for a cue
// that the launch does not give: the level map shown again, as a battle returns to it, or the end of the step before.
// Left waiting, the main menu would show no tip. A step that waits for the map gets the menu opened on the map, as
// after that battle; a step of the menus that shows once the one before ends is shown on the main menu.
enum class Resume { AsLaunched, OnTheMap, AtOnce };

Resume ResumeOfTutorial() {
    const GuideManager& tutorial = GuideManager::Instance();
    if (tutorial.IsOver()) return Resume::AsLaunched;
    const int cue = tutorial.Cell("conditions_start");
    if (cue == static_cast<int>(GuideCodes::Start::MapShown)) return Resume::OnTheMap;
    constexpr int kAfterTheStepBefore = 1;
    if (cue == kAfterTheStepBefore && tutorial.IsMenuStep()) return Resume::AtOnce;
    return Resume::AsLaunched;
}

/// Hides every other screen, not just the last: two fingers can open two of them at once.
void MakeCurrent(Node* screen) {
    for (Node* other : {MainFunc::m_mainMenu, MainFunc::m_levelMenu, MainFunc::m_equipMenu, MainFunc::m_rankCanvas,
                        MainFunc::m_weponMenu, MainFunc::m_shopMenu, MainFunc::m_itemMenu, MainFunc::m_missionMenu,
                        MainFunc::m_roleCanvas}) {
        if (other && other != screen) other->SetActive(false);
    }
    MainFunc::m_currentMenu = screen;
    MainFunc::m_currentMenu->SetActive(true);
}

void OfferShopPack() {
    PushManager::Instance().PushPoint("shopPush", "all");
}

void OpenShop() {
    MainFunc::menuInit();
    MakeCurrent(MainFunc::m_shopMenu = MainSceneControl::Instance->ShopUI());
}

void SelectGun(int family, int index) {
    WeaponDataManager::instance().weponChangeType(family);
    WeaponDataManager::instance().weaponGotoIndex(index);
}

}  // namespace

void MainFunc::EnsureRegistry() {
    if (m_currentMenu) return;

    m_currentMenu = m_mainMenu = engine::Scene::Find("MainCanvas");
    m_playerUi = engine::Scene::Find("PlayerCamera");
    m_imageSelect = FindAndHide("btn_select");
    m_effectMainButton = FindAndHide("uief_tubiaodianji");
    m_gunUi = FindAndHide("GunCamera");
    m_levelMenu = FindAndHide("LevelCanvas");
    m_equipMenu = FindAndHide("EquipCanvas");
    m_rankCanvas = FindAndHide("RankCanvas");
    m_activityMenu = FindAndHide("ActivityCanvas")->Require<UIActivity>();

    if (GlobalData::m_isExitFormBattle) return initEnterLevel();
    SkipIgnoredGuideStep();
    const Resume resume = ResumeOfTutorial();
    if (resume == Resume::OnTheMap) {
        GlobalData::SetModeType(EN_MODETYPE::E_Adventure);
        return initEnterLevel();
    }
    GuideCodes::Send(GuideCodes::Start::MainMenuShown);
    if (resume == Resume::AtOnce) GuideCodes::Send(GuideCodes::Start::StoryChosen);  // The code of "at once", 1.
}

void MainFunc::initEnterLevel() {
    const EN_MODETYPE mode = GlobalData::CurModeType();
    if (mode == EN_MODETYPE::E_Adventure || mode == EN_MODETYPE::E_Infinite) {
        if (m_currentMenu) m_currentMenu->SetActive(false);
        if (mode == EN_MODETYPE::E_Adventure) m_playerUi->SetActive(false);
        MakeCurrent(mode == EN_MODETYPE::E_Adventure ? m_levelMenu : m_rankCanvas);
    }
    Send(EventName::CHANGEBUTTONTOBACK, MenuBack::kOnSubScreen);
    GlobalData::m_isExitFormBattle = false;
}

void MainFunc::back() {
    SaveManager::Instance().loadGuide(1);  // Creates the tutorial's record if there is none yet.
    GuideCodes::Send(GuideCodes::Finish::WentBack);
    m_playerUi->SetActive(true);
    m_gunUi->SetActive(false);

    const bool leavesScreen = m_currentMenu != m_mainMenu;
    MakeCurrent(m_mainMenu);
    if (leavesScreen) PushManager::Instance().PushPoint("returnPush", "all");

    SkipIgnoredGuideStep();
    Send(EventName::CHANGEBUTTONTOBACK, MenuBack::kOnMainMenu);
    GuideCodes::Send(GuideCodes::Start::MainMenuShown);
}

void MainFunc::menuInit() {
    if (m_currentMenu) {
        m_currentMenu->SetActive(false);
        m_playerUi->SetActive(false);
        m_gunUi->SetActive(false);
    }
    Send(EventName::CHANGEBUTTONTOBACK, MenuBack::kOnSubScreen);
}

void MainFunc::gotoShop(int shopType) {
    OpenShop();
    Send(EventName::SCOLLCLICK, shopType);
    OfferShopPack();
}

void MainFunc::GotoShopGood(int shopType, EN_KindType kind) {
    OpenShop();
    Send(EventName::LOCATIONGOODS, shopType, kind);
    OfferShopPack();
}

void MainFunc::gotoWeapon(int typeId, int index) {
    menuInit();
    SelectGun(typeId, index);
    m_gunUi->SetActive(true);
    MakeCurrent(m_weponMenu = MainSceneControl::Instance->WeaponUI());
}

void MainFunc::gotoEquip() {
    menuInit();
    m_playerUi->SetActive(true);  // The screen shows the hero close up (docs/decisions.md).
    MakeCurrent(m_equipMenu);
    Send(EventName::GOTOEQUIPUIMODEL);
}

void MainFunc::gotoLevel(int levelId) {
    menuInit();
    MakeCurrent(m_levelMenu);
    m_levelMenu->GetInChildren<LevelManager>()->gotoLevel(levelId);
}

void MainFunc::OnCreate() {
    m_animPos = GetNode()->GetInParents<AnimationPosition>();
}

void MainFunc::OnEnable() {
    if (m_imageSelect) m_imageSelect->SetActive(false);
    if (m_effectMainButton) m_effectMainButton->SetActive(false);
    Listen(EventName::MAINUI_ANIM, &MainFunc::OnModeChosen);
}

void MainFunc::OnDisable() {
    Unlisten(EventName::MAINUI_ANIM);
}

void MainFunc::OnPointerDown(const engine::PointerEvent&) {
    Widgets::PlayClick(GetNode());
    // By world position, since the tutorial may have lifted this button out of the bar.
    m_effectMainButton->SetPosition(GetNode()->ToWorldPoint(kClickEffectOffset));
    m_effectMainButton->SetActive(true);
    m_effectMainButton->Require<engine::ParticleEmitter>()->Play();
}

// The bar is the main menu's, and a release that comes once the main menu has gone (a press begun as it slid away
// to the map) opens nothing: it would put its screen over the one that took over, which the tutorial may have begun
// to point into, and play the exit of the hidden main menu's mode panel, which would come back without it
// (docs/decisions.md). While the main menu slides away, a later tap still wins.
void MainFunc::OnPointerUp(const engine::PointerEvent&) {
    if (!m_mainMenu || !m_mainMenu->IsActive()) return;
    m_imageSelect->SetPosition(GetNode()->Position());
    m_imageSelect->SetActive(true);

    const Screen lastMenu = m_currentMenu;
    m_playerUi->SetActive(false);
    SlideTo(PrepareScreen(), lastMenu);
    Send(EventName::CHANGEBUTTONTOBACK, MenuBack::kOnSubScreen);
}

Node* MainFunc::PrepareScreen() const {
    MainSceneControl& screens = *MainSceneControl::Instance;
    const std::string& button = GetNode()->Name();

    if (button == "Imagefuc1") {
        GuideCodes::Send(GuideCodes::Finish::WeaponsOpened);
        SelectGun(0, 0);
        Send(EventName::WEAPONUIREFRESH);
        return m_weponMenu = screens.WeaponUI();
    }
    if (button == "Imagefuc3") return m_itemMenu = screens.ItemUI();
    if (button == "Imagefuc4") {
        GuideCodes::Send(GuideCodes::Finish::MissionsOpened);
        return m_missionMenu = screens.MissionUI();
    }
    if (button == "Imagefuc5") {
        GuideCodes::Send(GuideCodes::Finish::ShopOpened);
        return m_shopMenu = screens.ShopUI();
    }

    // The two screens that show the hero from close up, and so his view (docs/decisions.md).
    const bool isEquipment = button == "Imagefuc2";
    if (isEquipment) GuideCodes::Send(GuideCodes::Finish::EquipmentOpened);
    m_playerUi->SetActive(true);
    Send(EventName::GOTOEQUIPUIMODEL);
    return isEquipment ? m_equipMenu : m_roleCanvas = screens.RoleUI();
}

void MainFunc::OnModeChosen(EN_MODETYPE mode) {
    if (mode == EN_MODETYPE::E_Adventure) SlideTo(m_levelMenu, m_mainMenu);
    if (mode == EN_MODETYPE::E_Infinite) SlideTo(m_rankCanvas, m_mainMenu);
}

void MainFunc::SlideTo(Node* screen, Screen lastMenu) {
    if (!screen || screen == lastMenu) return;
    m_currentMenu = screen;

    // Another switch may begin during the slide, so this shows whatever is current by then.
    const auto swap = [] {
        MakeCurrent(m_currentMenu);
        m_gunUi->SetActive(m_currentMenu == m_weponMenu);
        if (m_currentMenu == m_shopMenu) OfferShopPack();
    };
    m_animPos ? m_animPos->Play(swap) : swap();
}

}  // namespace game
