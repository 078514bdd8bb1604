/*
 * Runs the window's three tabs and loads the document behind two of them. Gifts appear at once,
 * while choosing activities or notices hides all contents, reads the document and hands it to
 * UDActMgr. Only when that succeeds is a tab shown, picked by the toggle that is on at that
 * moment. The whole path from RequestHttp to OnRequestFinish or OnRequestFailed runs within one
 * call, retries included.
 */
#include "game/economy/live/activity/UIActivity.h"

#include "engine/platform/Resources.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/controls/Toggle.h"
#include "game/core/GlobalData.h"
#include "game/core/Logger.h"
#include "game/economy/live/ScreenParts.h"
#include "game/economy/live/UDActMgr.h"
#include "game/menu/PopUiManager.h"

namespace game {
namespace {

using namespace ScreenParts;
using engine::Toggle;

constexpr const char* kDocument = "activities";
constexpr const char* kGiftToggle = "Root/Group/GiftToggle";
constexpr const char* kActToggle = "Root/Group/ActToggle";
constexpr const char* kNoticeToggle = "Root/Group/NoticeToggle";
constexpr int kRetries = 1;

bool StartActivities(const engine::Value& document) {
    UDActMgr& activities = UDActMgr::Instance();
    try {
        // Only errors from reading the document are caught and turned into a failed request. The
        // steps below work on the entries it loaded, so they must come after it.
        activities.RequestAct(document);
    } catch (const std::exception& error) {
        Logger::LogWarning(error.what());
        return false;
    }
    activities.OpenAct();
    activities.InitTaskState();
    activities.RefreshTaskState();
    activities.SaveDate();  // The states just worked out, which a restart would otherwise lose.
    return true;
}

}  // namespace

void UIActivity::Describe(engine::ComponentType<UIActivity>& type) {
    type.Operation("ShowNotice", &UIActivity::ShowNotice);
    type.Operation("Close", &UIActivity::Close);
    type.Operation("OpenGift", &UIActivity::OpenGift);
    // Both names lead to the same function, because the toggles decide later which of the two tabs
    // appears.
    type.Operation("OpenAct", &UIActivity::OpenDocumentTab);
    type.Operation("OpenNotice", &UIActivity::OpenDocumentTab);
}

void UIActivity::OnCreate() {
    m_loadingGo = engine::Instantiate("common/LoadingBoard");
    if (m_loadingGo) m_loadingGo->SetActive(false);
}

void UIActivity::OnEnable() {
    // Silently: the window is also on for a moment while the menu loads.
    GetNode()->Require<Toggle>(kGiftToggle)->SetOnSilently(true);
    GetNode()->Require<Toggle>(kActToggle)->SetOnSilently(false);
    GetNode()->Require<Toggle>(kNoticeToggle)->SetOnSilently(false);
    ShowContents(true, false, false);
}

void UIActivity::ShowNotice() {
    // Not silent, unlike the resets in OnEnable, so that the switch is announced as a change of
    // the toggle.
    GetNode()->Require<Toggle>(kNoticeToggle)->SetOn(true);
}

void UIActivity::Close() {
    PlayClick();
    GetNode()->SetActive(false);
}

void UIActivity::OpenGift() {
    PlayClick();
    ShowContents(true, false, false);
}

void UIActivity::OpenDocumentTab() {
    PlayClick();
    // Everything stays hidden until the document is in, so a view that fills its list when enabled
    // finds the new entries.
    ShowContents(false, false, false);
    m_retry = 0;
    RequestHttp();
}

void UIActivity::ShowContents(bool gifts, bool activities, bool notices) {
    Show(GetNode(), "Root/GiftCenter", gifts);
    Show(GetNode(), "Root/ActCenter", activities);
    Show(GetNode(), "Root/NoticeCenter", notices);
}

void UIActivity::RequestHttp() {
    if (m_loadingGo) m_loadingGo->SetActive(true);
    // The document ships with the game, so the answer is immediate.
    const auto text = engine::Resources::Read(engine::Resources::kDocument, kDocument);
    // A missing document and one that cannot be parsed both arrive as none, and take the same path
    // of failure.
    OnRequestFinish(text ? engine::Value::TryParse(*text) : std::nullopt);
}

void UIActivity::OnRequestFinish(const std::optional<engine::Value>& document) {
    if (m_loadingGo) m_loadingGo->SetActive(false);
    if (!document || !StartActivities(*document)) return OnRequestFailed();
    ShowContents(false, GetNode()->Require<Toggle>(kActToggle)->IsOn(),
                 GetNode()->Require<Toggle>(kNoticeToggle)->IsOn());
    GlobalData::m_firstLogin = false;
}

void UIActivity::OnRequestFailed() {
    // With kRetries at 1, the first failure raises m_retry to 1 and reads again; the second raises
    // it to 2 and gives up, after two reads in all.
    if (++m_retry <= kRetries) return RequestHttp();
    // On a first login with no activities waiting, the window closes without a message. Clearing
    // the flag makes the next failure show the dialog instead.
    if (GlobalData::m_firstLogin && UDActMgr::Instance().m_waitActList.empty()) {
        GlobalData::m_firstLogin = false;
        GetNode()->SetActive(false);
    } else {
        PopUiManager::GetInstance().ShowPresentPopUI(PopUiManager::EN_PopType::e_CustomDialog,
                                                     "Please check the network");
    }
}

}  // namespace game
