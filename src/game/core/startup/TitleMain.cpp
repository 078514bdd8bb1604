/*
 * Runs the title screen and loads the stored game behind it. OnCreate prepares the frame rate, the
 * logging and the sound node; OnFirstFrame then calls initGameData, which starts with LoadProfile,
 * and goes on to the music only if nothing was thrown. Meanwhile OnFixedStep fades the start image
 * in and out. StartGame leaves for the menu by way of the loading scene.
 */
#include "game/core/startup/TitleMain.h"

#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/Platform.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "game/core/EventName.h"
#include "game/core/FunctionSwitch.h"
#include "game/core/GlobalData.h"
#include "game/core/Logger.h"
#include "game/core/audio/AudioMusicManager.h"
#include "game/core/audio/SingleAudioSource.h"
#include "game/data/Tables.h"
#include "game/economy/PushManager.h"
#include "game/economy/live/RankManager.h"
#include "game/economy/platform/BuyCallBackManager.h"
#include "game/menu/WeaponDataManager.h"
#include "game/profile/AddObjectManager.h"
#include "game/profile/OwedRewards.h"
#include "game/profile/PlayerDataManager.h"
#include "game/profile/energy/EnergyMgr.h"
#include "game/profile/items/ItemManager.h"
#include "game/profile/save/SaveManager.h"

namespace game {
namespace {

constexpr int kFrameRate = 60;
constexpr float kFadeSeconds = 2;

bool IsPhone() {
    return engine::Platform::Current() == engine::Platform::Kind::Phone;
}

void CreateSoundNode() {
    engine::Node* sound = engine::Instantiate("actor/common/AudioMgr");
    if (!sound) return;
    sound->SetName(FunctionSwitch::AUDIOMGR);
    sound->KeepAcrossScenes();
}

/// A phone gets the gift offers from its host; the desktop has them in one quoted table cell.
void ConfigureGiftOffers() {
    const std::string& cell = Sample::Instance().get(0, "Sample");
    // Undoes the quoting of a table cell: "[{""id"": 1}]" first becomes "[{"id": 1}]", then loses
    // its spaces, and the substr below strips the outer quotes to leave [{"id":1}]. Spaces inside
    // the values are lost too.
    const std::string quoted = engine::Replace(engine::Replace(cell, "\"\"", "\""), " ", "");
    // A shorter cell has no pair of quotes to strip, and size() - 2 is unsigned and would wrap
    // round to a huge length.
    if (quoted.size() < 2) return;
    PushManager::Instance().GetConfig(engine::Value::Parse(quoted.substr(1, quoted.size() - 2)));
}

}  // namespace

void TitleMain::Describe(engine::ComponentType<TitleMain>& type) {
    type.Operation("StartGame", &TitleMain::StartGame);
    type.Operation("GoSetting", &TitleMain::PlayClick);
    type.Operation("BackTitle", &TitleMain::PlayClick);
    type.Operation("BackSetting", &TitleMain::PlayClick);
    type.Operation("GoTitle", &TitleMain::GoTitle);
    type.Operation("GoHelp", &TitleMain::GoHelp);
}

void TitleMain::OnCreate() {
    GlobalData::m_curScene = "TitleScene";
    engine::Time::SetTargetFrameRate(kFrameRate);
    Logger::EnableLog = FunctionSwitch::m_isDebug();
    m_StartGameImg = GetNode()->Require<engine::Image>("TitleCanvas/MainPanel/startGame");
    if (engine::Node* effect = GetNode()->FindDescendant("uief_zhujiemiantexiao")) effect->SetActive(true);
    CreateSoundNode();
}

void TitleMain::OnFirstFrame() {
    // A phone that has not reported its music switch counts as switched on, but gets no title music.
    const bool wasReported = !IsPhone() || std::exchange(BuyCallBackManager::isMusic, true);
    // An exception from any step of the loading ends up here. The run is then marked as failed,
    // unless a failure is already recorded, and the music is not started.
    try {
        initGameData();
    } catch (const std::exception& error) {
        // The menus cannot run on a half-built profile.
        if (!engine::Platform::Failure()) engine::Platform::Fail(error.what());
        return;
    }
    if (wasReported) StartMusic();
}

void TitleMain::LoadProfile() {
    SaveManager& save = SaveManager::Instance();
    PlayerDataManager& profile = PlayerDataManager::GetInstance();
    WeaponDataManager::instance().weaponDataInitLocal();
    ItemManager::instance().initItems();

    // A stored value of 0 means that no profile was ever completed; the flag becomes 1 only at the
    // end of a new player's first load.
    GlobalData::m_isNewPlayer = save.LoadFirstGame() == 0;
    if (GlobalData::m_isNewPlayer) {
        profile.initDefaultData();
    } else {
        profile.LoadPlayerData();
    }
    profile.Init();
    // New and returning players are both saved here. If a new player's run stops before the flag
    // below is written, the next start builds the default profile again instead of loading a
    // partial one.
    profile.SavePlayerData();
    // Only now: the flag must never vouch for a profile that is not stored yet.
    if (GlobalData::m_isNewPlayer) save.SaveFirstGame(1);
    save.LoadModeData();
}

void TitleMain::initGameData() {
    LoadProfile();
    RankManager::Instance().Init();
    SaveManager::Instance().LoadOnlineData();
    EnergyMgr::Instance().Init();
    AddObjectManager::Instance().Init();
    // What a board had not handed out when the game last stopped.
    OwedRewards::PayAll();
    if (IsPhone()) {
        // Both events carry the inverse of the switch, so true means silence, and the effects
        // follow the music switch. OnFirstFrame has set the switch to true before this, so false
        // is sent unless it changes in between.
        engine::EventBus::Send(EventName::MUSIC, !BuyCallBackManager::isMusic);
        engine::EventBus::Send(EventName::EFFECT, !BuyCallBackManager::isMusic);
    } else {
        ConfigureGiftOffers();
    }
}

void TitleMain::StartMusic() {
    AudioMusicManager::SelectSound(*GetNode()->Require<engine::SoundSource>(), GameDefine::BG_out_music);
    GetNode()->Require<SingleAudioSource>()->StopMusic(false);
}

void TitleMain::OnFixedStep() {
    const float alpha = m_StartGameImg->GetColor().a;
    // The image's own alpha tells when to turn round. The exact comparison works because Clamp01
    // ends each fade at exactly 0 or 1. From alpha 1 the image fades out, reaches 0 after two
    // seconds, and the next step resets the clock and fades it in.
    if (alpha == 0 || alpha == 1) {
        m_isShow = alpha == 0;
        updateTime = 0;
    }
    updateTime += engine::Time::Delta();
    const float faded = engine::Clamp01(updateTime / kFadeSeconds);
    // Starts from a default Color, so a tint set on the image in the scene is replaced.
    m_StartGameImg->SetColor(engine::Color().WithAlpha(m_isShow ? faded : 1 - faded));
}

void TitleMain::StartGame() {
    PlayClick();
    // Must be set before the loading scene starts, since that scene reads it on its first frame to
    // know what to load.
    GlobalData::m_nextScene = "MenuScene";
    engine::Scene::Load("loading");
    SaveManager::Instance().checkTodayDayOfYear();
}

void TitleMain::PlayClick() {
    AudioMusicManager::PlayEffectByID(GameDefine::UI_button);
}

void TitleMain::GoHelp() {
    engine::HostBridge::Call(engine::HostBridge::kActivity, "VodedTest");
}

}  // namespace game
