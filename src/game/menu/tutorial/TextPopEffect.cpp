#include "game/menu/tutorial/TextPopEffect.h"

#include "engine/scene/Node.h"
#include "engine/services/Scheduler.h"
#include "engine/ui/Text.h"
#include "game/battle/boards/RsetScene.h"
#include "game/battle/boards/SucessBoardManager.h"
#include "game/core/GlobalData.h"
#include "game/economy/PushManager.h"
#include "game/menu/tutorial/GuideManager.h"
#include "game/profile/OwedRewards.h"
#include "game/profile/save/SaveManager.h"

namespace game {
namespace {

constexpr const char* kTyping = "RefreshTextContent";
constexpr float kReadingSeconds = 1.5f;

/// Where the character that begins at or before `at` ends. The bytes after the first of a character are 10xxxxxx.
std::size_t EndOfCharacter(const std::string& text, std::size_t at) {
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
    return at;
}

}  // namespace

void TextPopEffect::ShowTextContent(const std::string& showContent) {
    m_text = GetNode()->Require<engine::Text>("Text");
    m_showContent = showContent;
    m_showContentLength = 1;
    GetNode()->Require("dressing")->SetActive(true);
    CallRepeating(kTyping, 0.2f, 0.1f, &TextPopEffect::RefreshTextContent);
}

void TextPopEffect::OnClick(const engine::PointerEvent&) {
    if (IsCallPending(kTyping)) FinishTyping();
}

void TextPopEffect::RefreshTextContent() {
    if (m_showContentLength > m_showContent.size()) return FinishTyping();
    m_showContentLength = EndOfCharacter(m_showContent, m_showContentLength);
    m_text->SetText(m_showContent.substr(0, m_showContentLength++));
}

void TextPopEffect::FinishTyping() {
    CancelCalls(kTyping);
    m_text->SetText(m_showContent);
    CallLater("DestorySelf", kReadingSeconds, &TextPopEffect::DestorySelf);
}

void TextPopEffect::DestorySelf() {
    const int pack = GuideManager::Instance().getLastItemID();
    if (pack != -1) PushManager::Instance().ShowPoint(pack, true);
    // Game time, so it waits for as long as the offer pauses the game.
    engine::Scheduler::After(this, "DestorySelf2", kReadingSeconds, [this] { DestorySelf2(); });
}

void TextPopEffect::DestorySelf2() {
    constexpr int kFirstLevel = 1;
    constexpr int kAllStars = 3;
    // Stored, counted and owed as a victory board stores its win, with all stars (docs/decisions.md).
    SucessBoardManager::StoreVictory(kFirstLevel, kAllStars);
    // In the same frame as the win: a game that stops before this plays the escape again rather than leave the King
    // to be fought to the death, and the map to say that he got away.
    SaveManager::Instance().SetGuidSpecial(GameDefine::GUID_BOSS_1_1_1);
    // Handed out at once, as there is no board to count it up (docs/decisions.md).
    OwedRewards::Pay(OwedRewards::kVictory);
    RsetScene::DirectorReturn();
}

}  // namespace game
