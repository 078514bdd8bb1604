#include "game/menu/tutorial/GuideManager.h"

#include <fmt/format.h>

#include "engine/base/Strings.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "game/core/EventName.h"
#include "game/core/FunctionSwitch.h"
#include "game/core/GlobalData.h"
#include "game/core/Logger.h"
#include "game/core/audio/AudioMusicManager.h"
#include "game/data/Tables.h"
#include "game/economy/BuyManager.h"
#include "game/enemy/EnemyBornManager.h"
#include "game/hud/BattleUIManager.h"
#include "game/menu/map/ItemChooseManager.h"
#include "game/menu/tutorial/GuideEffectManager.h"
#include "game/menu/tutorial/LevelLockManager.h"
#include "game/profile/OwedRewards.h"
#include "game/profile/PlayerDataManager.h"
#include "game/profile/save/SaveManager.h"
#include "game/profile/save/SaveUtilty.h"

namespace game {

using engine::EventBus::Send;
using GameDefine::E_GameState;

namespace {

constexpr int kResumeEntry = 1;
constexpr int kStartAtOnce = 1;
constexpr int kFinishOnTap = 1;
constexpr int kLevelsWithTutorial = 30;
constexpr int kStepAfterBasics = 15;
constexpr int kSkipBasics = 50;
constexpr int kDebugStep = 42;
constexpr int kNeverStarts = 999;
constexpr std::array kItemBoardPurchases{11, 42, 43, 44};
constexpr const char* kGiftsKey = "guideGifts";

int CellOf(int step, std::string_view column) {
    return guide::Instance().getIntById(step, column);
}

template <class Test>
int FirstStep(int from, Test test) {
    for (int step = std::max(from, 1); step <= guide::Instance().num(); ++step) {
        if (test(step)) return step;
    }
    return -1;
}

int FirstStepOfGroup(int order) {
    return FirstStep(1, [&](int step) { return CellOf(step, "guide_order") == order; });
}

const char* ModeFlagKey(int mode) {
    return mode == 1 ? "weaponUpgrade" : mode == 2 ? "equipUpgrade" : mode == 3 ? "shopBuy" : nullptr;
}

int HighestOpenLevel() {
    for (int level = kLevelsWithTutorial; level >= 1; --level) {
        if (SaveManager::Instance().loadLevelStatusForLevel(level) != 0) return level;
    }
    Logger::LogError("关卡存档错误");
    return -1;
}

void RefreshItemPrices() {
    if (const engine::Node* board = engine::Scene::Find("allItem")) board->Require<ItemChooseManager>()->RefreshPrice();
}

}  // namespace

GuideManager& GuideManager::Instance() {
    static GuideManager instance;
    return instance;
}

GuideManager::GuideManager() {
    if (!FunctionSwitch::m_isGuide()) return;
    if (is_guide_debug) StoreStep(kDebugStep);
    m_guideStep = SaveManager::Instance().loadGuide(kResumeEntry);
    m_guideOrder = Cell("guide_order");
    Listen(EventName::GUIDE_START, &GuideManager::GuideStart);
    Listen(EventName::GUIDE_FINISH, &GuideManager::GuideFinish);
}

void GuideManager::SetCurrentID(int step) {
    if (step == m_guideStep) return;
    HideGuide();
    m_guideStep = step;
}

int GuideManager::Cell(std::string_view column) const {
    return CellOf(m_guideStep, column);
}

bool GuideManager::IsOver() const {
    return !guide::Instance().Has(m_guideStep);
}

bool GuideManager::isGuide() const {
    return m_guideSystem && m_guideSystem->IsShowing();
}

const GuideEffectManager* GuideManager::Overlay() const {
    return m_guideSystem;
}

int GuideManager::GetNextOrderCurrentID() const {
    return FirstStepOfGroup(Cell("guide_order") + 1);
}

int GuideManager::GetCurrentOrderCurrentID() const {
    return FirstStepOfGroup(Cell("guide_order"));
}

int GuideManager::GetNextLevelCurrentID() const {
    return FirstStep(m_guideStep + 1, [&](int step) { return CellOf(step, "level") != Cell("level"); });
}

int GuideManager::getLastItemID() const {
    const int previous = m_guideStep - 1;
    return CellOf(previous, "level") == GlobalData::levelNum() ? CellOf(previous, "goods_ID") : -1;
}

int GuideManager::getCurrentLevelItemID() const {
    const auto inLevel = [](int step) { return CellOf(step, "level") == GlobalData::levelNum(); };
    return CellOf(FirstStep(1, [&](int step) { return inLevel(step) && !inLevel(step + 1); }), "goods_ID");
}

bool GuideManager::isMoreTogether() const {
    return !IsOver() && guide::Instance().get(m_guideStep - 1, "together") != "-1";
}

bool GuideManager::isShowActivity() const {
    return !FunctionSwitch::m_isGuide() || (m_guideStep != 1 && m_guideStep != 2);
}

bool GuideManager::IsMenuStep() const {
    constexpr int kMenus = -1;
    return Cell("level") == kMenus;
}

bool GuideManager::NeverStarts() const {
    return Cell("conditions_start") == kNeverStarts;
}

bool GuideManager::getIsLevel() const {
    return Cell("level") == GlobalData::levelNum() || IsMenuStep();
}

int GuideManager::FreeOffer() const {
    return IsGiven(GiftOf("BUFF")) ? -1 : Cell("BUFF");
}

void GuideManager::TakeFreeOffer() {
    if (Cell("BUFF") != -1) MarkGiven(GiftOf("BUFF"));
}

std::string GuideManager::GiftOf(std::string_view column) const {
    const int order = Cell("guide_order");
    const int gift = Cell(column);
    const int step = FirstStep(GetCurrentOrderCurrentID(), [&](int step) {
        return CellOf(step, "guide_order") == order && CellOf(step, column) == gift;
    });
    return fmt::format("{} {}", column, step);
}

bool GuideManager::IsGiven(const std::string& gift) {
    return std::ranges::count(SaveUtilty::GetStringArray(kGiftsKey), gift) > 0;
}

void GuideManager::MarkGiven(const std::string& gift) {
    std::vector<std::string> given = SaveUtilty::GetStringArray(kGiftsKey);
    if (std::ranges::count(given, gift) > 0) return;
    given.push_back(gift);
    SaveUtilty::SetStringArray(kGiftsKey, given);
}

void GuideManager::GuideStart(int startType) {
    if (IsOver()) return;
    // A code that comes while a step shows serves only the checks that move the current step: the step that they
    // move to waits for a code of its own, on the screen that it points into.
    const bool wasShowing = isGuide();
    if (!is_guide_debug) CatchUp();
    // Judged on the step that the code finds, before a skip or another group's step can take its place.
    const bool isLevelReached = isForGuideLevel();
    if (isLevelReached) GuideSkip(Cell("skip"));
    if (!IsMenuStep() && !IsBattleOpen()) return;
    if (IsPassedBy(startType)) {
        GuideNext();
    } else if (wasShowing) {
        return;
    }
    if (!IsOver() && !isGuide() && GetIsShowGuide(startType) && (isLevelReached || is_guide_debug)) ShowStep();
}

// A battle step points at the battle's controls, which the menus do not have, though the mode select sends the code
// that a battle's later steps follow on with. In the battle it would stop the game, or raise the fallen role by
// making him invulnerable; and once the fight is over (the last enemy's bullet ride included) the controls have been
// put away for good, while enemies that arrive or die still send their codes (docs/decisions.md).
bool GuideManager::IsBattleOpen() {
    if (PlayerDataManager::GetInstance().m_gameState == E_GameState::E_Dead) return false;
    const BattleUIManager* hud = BattleUIManager::Instance();
    // Its own switch: a close-up hides the HUD's root only.
    return hud && hud->GetNode()->IsActiveSelf();
}

// A tip over the running battle that the player does not follow would otherwise keep the level's later tips away.
bool GuideManager::IsPassedBy(int startType) const {
    const bool isBattleTip = !IsMenuStep() && Cell("pause") != 1 && Cell("masking") != 1 && Cell("camera") != 1;
    const int next = m_guideStep + 1;
    return isGuide() && isBattleTip && Cell("conditions_finish") != kFinishOnTap && startType != kStartAtOnce &&
           CellOf(next, "level") == Cell("level") && CellOf(next, "conditions_start") == startType;
}

// A step that the player has fought his way past would wait for ever, and keep its controls locked.
void GuideManager::CatchUp() {
    const int progress = HighestOpenLevel();
    const auto isAhead = [&](int step) {
        return CellOf(step, "level_out") == -1 || CellOf(step, "level_out") >= progress;
    };
    if (isAhead(m_guideStep)) return;
    SetCurrentID(FirstStep(m_guideStep, isAhead));
    SaveCurrentStep();
}

bool GuideManager::isForGuideLevel() const {
    const int progress = HighestOpenLevel();
    if (Cell("level_out") != -1 && Cell("level_out") > progress) return false;
    return GlobalData::levelNum() >= Cell("level");
}

void GuideManager::GuideSkip(int skip) {
    // The first two kinds are numbered the other way round from their modes.
    const int mode = skip == 1 ? 2 : skip == 2 ? 1 : skip;
    if (!GetGuideModeStatus(mode)) return;
    SetCurrentID(GetNextOrderCurrentID());
    StoreStep(m_guideStep);
}

bool GuideManager::GetIsShowGuide(int startType) {
    const auto others = engine::Split(guide::Instance().get(m_guideStep - 1, "together"), '|');
    if (Cell("guide_step") > 1 || others.front() == "-1") return Cell("conditions_start") == startType;

    const int match = FirstStep(1, [&](int step) {
        const int order = CellOf(step, "guide_order");
        const bool inGroups = order == Cell("guide_order") || std::ranges::count(others, std::to_string(order)) > 0;
        return inGroups && CellOf(step, "level") == Cell("level") && CellOf(step, "conditions_start") == startType;
    });
    if (match != -1) SetCurrentID(match);
    return match != -1;
}

void GuideManager::ShowStep() {
    // A lesson in taking a free offer that was taken before would ask the player to pay.
    if (IsSpentOffer()) return GuideNext();
    HideGuide();
    const std::string& sound = guide::Instance().get(m_guideStep - 1, "musicId");
    if (sound != "-1") AudioMusicManager::PlayEffectByID(sound);
    if (guide::Instance().get(m_guideStep - 1, "god_state") == "1") {
        PlayerDataManager::GetInstance().m_gameState = E_GameState::E_God;
        m_madeInvulnerable = true;
    }
    const std::string gift = GiftOf("start_UI");
    if (LevelLockManager::Instance().unLockUIButton(Cell("start_UI"), !IsGiven(gift))) MarkGiven(gift);

    engine::Node* overlay = engine::Instantiate("items/guideSystem");
    if (!overlay) return;
    m_guideSystem = overlay->GetInChildren<GuideEffectManager>();
    m_guideSystem->showGuide();
}

void GuideManager::GuideFinish(int finishType) {
    if (IsOver() || finishType != Cell("conditions_finish")) return;
    PayRewards();
    GuideNext();
    // The free offer has been taken, or is another one now.
    if (std::ranges::count(kItemBoardPurchases, finishType) > 0) RefreshItemPrices();
}

void GuideManager::PayRewards() const {
    if (Cell("wpn_ID") != -1) Send(EventName::SENDGUIDEAWARD, EventName::kGuideGunForBattle, Cell("wpn_ID"));
    if (Cell("send_diamond") == -1) return;
    const std::string gift = GiftOf("send_diamond");
    if (IsGiven(gift)) return;
    PlayerDataManager::GetInstance().DiamondsChange(Cell("send_diamond"));
    MarkGiven(gift);
}

bool GuideManager::IsSpentOffer() const {
    const bool waitsForPurchase = std::ranges::count(kItemBoardPurchases, Cell("conditions_finish")) > 0;
    return waitsForPurchase && Cell("BUFF") != -1 && FreeOffer() == -1;
}

void GuideManager::GuideNext() {
    SaveGuide();
    SetCurrentID(m_guideStep + 1);
    if (Cell("conditions_start") == kStartAtOnce) Send(EventName::GUIDE_START, kStartAtOnce);
}

void GuideManager::skipNext() {
    // The enemies that the table marks are those of the battle's own level; a step of another level waits for its own.
    if (!getIsLevel()) return;
    if (Cell("skipNext") == kSkipBasics) {
        setNextLevelID();
        for (int control = 1; control <= 4; ++control) LevelLockManager::Instance().unLockUIButton(control);
    } else if (Cell("skipNext") == 1) {
        GuideNext();
    }
}

void GuideManager::setNextLevelID() {
    SetCurrentID(kStepAfterBasics);
}

void GuideManager::SaveGuide() {
    const int next = m_guideStep + 1;
    const int order = CellOf(next, "guide_order");
    if (std::exchange(m_guideOrder, order) != order) StoreStep(next);
}

// Not the save check, which would store the step after this one when it begins a group (docs/decisions.md).
void GuideManager::SaveCurrentStep() {
    StoreStep(m_guideStep);
}

void GuideManager::StoreStep(int step) {
    // The save check stores the step that begins a group only when it finds the stored group left; a skip or a
    // catch-up that stored another group's step without saying so would have the step after that one stored next.
    m_guideOrder = CellOf(step, "guide_order");
    SaveManager::Instance().saveGuide(kResumeEntry, step);
    // A restart no longer begins the group that used it up.
    OwedRewards::Forgive(OwedRewards::kTutorial);
}

// A gift is given once, so a lesson begun again after a kill would otherwise find the player without the item that
// the killed one used up. Only the lesson's own battle is counted, whose every way out stores the step, and only while
// a lesson is still to come: the battle's last step, which never shows, is begun again without one.
void GuideManager::NoteSpent(int item, int count) {
    const bool isLessonBattle = EnemyBornManager::Instance() && GlobalData::CurModeType() == EN_MODETYPE::E_Adventure &&
                                !IsMenuStep() && Cell("level") == GlobalData::levelNum();
    if (!isLessonBattle || IsOver() || NeverStarts() || count <= 0) return;
    OwedRewards::Add(OwedRewards::kTutorial, {{GameDefine::EN_ObjectType::ObjectItem, item, count}});
}

void GuideManager::returnGuide() {
    SetCurrentID(SaveManager::Instance().loadGuide(kResumeEntry));
}

void GuideManager::HideGuide() {
    EndGodState();
    if (GuideEffectManager* overlay = std::exchange(m_guideSystem, nullptr)) overlay->Close();
}

void GuideManager::EndGodState() {
    E_GameState& state = PlayerDataManager::GetInstance().m_gameState;
    if (std::exchange(m_madeInvulnerable, false) && state == E_GameState::E_God) state = E_GameState::E_GamePlay;
}

bool GuideManager::GetGuideModeStatus(int mode) const {
    if (const char* key = ModeFlagKey(mode)) return engine::SettingsStore::Get().GetInt(key) == 1;
    if (mode == 4) return BuyManager::GetInstance().IsHavedByKindId(EN_KindType::e_YellowAK46);
    return mode == 5 && BuyManager::GetInstance().IsHavedByKindId(EN_KindType::e_VIPPre);
}

void GuideManager::SetGuideModeStatus(int mode) {
    const char* key = ModeFlagKey(mode);
    if (key && engine::SettingsStore::Get().GetInt(key) == 0) engine::SettingsStore::Get().SetInt(key, 1);
}

}  // namespace game
