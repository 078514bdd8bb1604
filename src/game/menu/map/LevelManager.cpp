/*
 * Paints the map's level buttons for one difficulty and turns the choice of a button, page or
 * difficulty into a level number. Choices end in RefreshLevelStatus, which moves the marker,
 * stores the number in GlobalData and fills the info board; a page with no open level is shown as
 * locked instead. `m_difficultyNum` ties buttons to levels, so it has to be set before anything is
 * painted or chosen. The pager works both ways with this class: it asks for the page to start on
 * and reports a page once its glide has ended.
 */
#include "game/menu/map/LevelManager.h"

#include <fmt/format.h>

#include "engine/base/Strings.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "game/core/IconManager.h"
#include "game/data/Tables.h"
#include "game/menu/GuideCodes.h"
#include "game/menu/Widgets.h"
#include "game/menu/map/InfoBoardManager.h"
#include "game/menu/map/LevelCanvasManager.h"
#include "game/menu/map/Pager.h"
#include "game/profile/save/SaveManager.h"

namespace game {
namespace {

using namespace Widgets;

// Each difficulty has half of the levels, and both share one set of buttons: 80 levels give 40
// buttons, on 40 / 5 = 8 pages.
constexpr int kButtonCount = SaveManager::m_maxLevelCount / 2;
constexpr int kPageSize = GlobalData::LEVELS_PER_CHAPTER;
constexpr int kPageCount = kButtonCount / kPageSize;
constexpr int kStarsPerLevel = 3;
constexpr int kLastTutoredButton = 7;

bool IsOpen(int level) {
    return SaveManager::Instance().loadLevelStatusForLevel(level) != LevelData::UnfinishLevel;
}

/// The starting profile may begin further on in the story.
void GrantInitialProgress() {
    const int cleared = initial_info::Instance().getIntById(1, "level_no");
    // A value of 1 or less grants nothing. Above that, levels 1 up to and including that number
    // are saved as cleared.
    if (cleared <= 1) return;
    for (int level = 1; level <= cleared; ++level)
        SaveManager::Instance().saveLevelStatus(level, LevelData::FinishLevel);
}

void ReportChoice(int button) {
    using GuideCodes::Finish;
    if (button == 1) return GuideCodes::Send(Finish::FirstLevelChosen);
    if (button > kLastTutoredButton) return;
    // Buttons 2 to 7 map to six codes in a row, button 2 to SecondLevelChosen itself and button 7
    // to the fifth after it, so these values of Finish must stay consecutive.
    GuideCodes::Send(Finish{static_cast<int>(Finish::SecondLevelChosen) + button - 2});
}

}  // namespace

void LevelManager::Describe(engine::ComponentType<LevelManager>& type) {
    type.Field("m_nornalImage", &LevelManager::m_nornalImage);
    type.Field("m_pressImage", &LevelManager::m_pressImage);
    type.Field("m_disableImage", &LevelManager::m_disableImage);
    type.Field("m_nornalImageDifficlty", &LevelManager::m_nornalImageDifficlty);
    type.Field("m_pressImageDifficlty", &LevelManager::m_pressImageDifficlty);
    type.Field("m_disableImageDifficlty", &LevelManager::m_disableImageDifficlty);
    type.Operation("ChooseLevel", &LevelManager::ChooseLevel);
    type.Operation("SetDifficulty", &LevelManager::SetDifficulty);
}

void LevelManager::OnCreate() {
    m_canvas = GetNode()->GetInParents<LevelCanvasManager>();
    m_infoBoardManager = m_canvas->GetNode()->Require<InfoBoardManager>("background/infoBoard");
    m_directButton = m_canvas->GetNode()->Require<DirectionButtonEvent>("background/directionButton");
    m_pressAnimation = GetNode()->Require("ef_amin_node");
    // Held by handle, because the tutorial lifts a button out of the strip while it points at it.
    for (int button = 1; button <= kButtonCount; ++button) {
        m_buttons.emplace_back(GetNode()->Require(fmt::format("level_{}", button)));
    }
    GrantInitialProgress();
}

void LevelManager::OnEnable() {
    // False on the first enabling, which therefore only draws the picture; later ones repaint
    // everything. `m_isfinishLevel` is cleared after RefreshStatus because that reads it to keep
    // the replayed level chosen.
    if (m_isFirstEnable) {
        RefreshStatus();
        GuideCodes::Send(GuideCodes::Start::MapShown);
        GlobalData::m_isfinishLevel = false;
    }
    m_isFirstEnable = true;
    ShowChapterPicture(m_directButton->getCurrentPage());
}

void LevelManager::ChooseLevel(int levelNum) {
    PlayClick();
    CloseItemBoard();
    ReportChoice(levelNum);
    // With the difficult levels shown, button 3 chooses level 3 + 40 = 43.
    RefreshLevelStatus(levelNum + m_difficultyNum);
}

void LevelManager::SetDifficulty(int isSimple) {
    PlayClick();
    CloseItemBoard();
    // Set before the pager is asked for its default page, because ReturnCurrentLevelPage reads it
    // to know where to start its search.
    GlobalData::m_isSimple = isSimple != 0;
    ShowDifficulty(GlobalData::m_isSimple);
    if (!GlobalData::m_isSimple) GuideCodes::Send(GuideCodes::Finish::DifficultChosen);
    RefreshStatus();
    // RefreshStatus made its choice on the page shown until now. This call may move the strip to
    // another page but chooses nothing there, so ChoosPageLevel has to follow.
    m_directButton->updateDefaultPageStatus();
    ChoosPageLevel(m_directButton->getCurrentPage());
}

// The level's own page, with its chapter's picture and locks, as a turn to it would show it (docs/decisions.md).
void LevelManager::gotoLevel(int level) {
    // Comes first because it sets the offset that the last call takes off again: for level 47 the
    // offset is 40 and the button 7. ChooseLevel comes last because ChoosPageLevel picks the
    // page's furthest open level.
    SetDifficulty(GlobalData::isLevelSimple(level));
    m_directButton->setPageStatus(GlobalData::getLevelPage(level));
    ChoosPageLevel(m_directButton->getCurrentPage());
    ChooseLevel(level - m_difficultyNum);
}

void LevelManager::RefreshStatus() {
    for (int button = 1; button <= kButtonCount; ++button) PaintButton(button);
    for (int page = 0; page < kPageCount; ++page) {
        // A chapter counts as locked when its first level is. On page 2 of the difficult levels
        // that is 40 + 2 * 5 + 1 = 51, and the picture is lockImage3.
        const int firstLevel = m_difficultyNum + page * kPageSize + 1;
        Show(GetNode()->Parent(), fmt::format("lock/lockImage{}", page + 1), !IsOpen(firstLevel));
    }

    const int page = m_directButton->getCurrentPage();
    GlobalData::m_isfinishLevel ? ChoosFinishPageLevel(page) : ChoosPageLevel(page);
}

void LevelManager::PaintButton(int button) const {
    const engine::Node* node = m_buttons[button - 1];
    const int level = button + m_difficultyNum;
    const int status = SaveManager::Instance().loadLevelStatusForLevel(level);
    const int stars = SaveManager::Instance().loadLevelStarForLevel(level);
    // Guards the array index below. With any other status the button keeps its sprite, its switch
    // and its star boards as they were.
    const bool isKnownStatus = status >= LevelData::UnfinishLevel && status <= LevelData::FinishLevel;

    if (isKnownStatus) {
        // Indexed by the status, so the order locked, open, cleared must match the values in
        // LevelData.
        const engine::SpriteRef general[]{m_disableImage, m_pressImage, m_nornalImage};
        const engine::SpriteRef difficult[]{m_disableImageDifficlty, m_pressImageDifficlty, m_nornalImageDifficlty};
        node->Require<engine::Image>()->SetSprite((m_difficultyNum == 0 ? general : difficult)[status]);
        node->Require<engine::Button>()->SetInteractable(status != LevelData::UnfinishLevel);
    }
    for (int star = 1; star <= kStarsPerLevel; ++star) {
        engine::Node* board = node->Require(fmt::format("starUnderboard_{}", star));
        if (isKnownStatus) board->SetActive(status == LevelData::FinishLevel);
        // With 2 stars, the first two are lit and the third is not.
        Show(board, fmt::format("star_{}", star), star <= stars);
    }
}

void LevelManager::ChoosPageLevel(int pageNum) {
    ShowChapterPicture(pageNum);
    // A locked page never reaches RefreshInfo, so without this the conditions of the level chosen
    // before would stay on the board.
    m_infoBoardManager->HideConditionLock();
    if (pageNum >= 0 && pageNum < kPageCount) ShowPage(pageNum, FurthestOpenLevel(pageNum));
}

void LevelManager::ChoosFinishPageLevel(int page) {
    // The search only tells whether the page has an open level; the level chosen is the current
    // one, not the one found.
    ShowPage(page, FurthestOpenLevel(page) ? GlobalData::levelNum() : 0);
}

int LevelManager::FurthestOpenLevel(int page) const {
    const int before = m_difficultyNum + page * kPageSize;
    // Goes from the page's last level to its first, so a locked level in between does not hide an
    // open one before it. General page 1 is tried from 10 down to 6.
    for (int level = before + kPageSize; level > before; --level) {
        if (IsOpen(level)) return level;
    }
    return 0;
}

void LevelManager::ShowPage(int page, int level) {
    // Must come before isLockChapterEffect: closing the item board switches `unlockInfo` on, which
    // would undo the hiding of it on a locked chapter.
    CloseItemBoard();
    if (level != 0) RefreshLevelStatus(level);
    isLockChapterEffect(page, level == 0);
}

void LevelManager::RefreshLevelStatus(int level) {
    const int button = level - m_difficultyNum;
    // A level of the other difficulty has no button here; the marker then stays put, but the level
    // is still chosen and shown.
    if (button >= 1 && button <= kButtonCount) m_pressAnimation->SetPosition(m_buttons[button - 1]->Position());
    GlobalData::SetLevelNum(level);
    m_infoBoardManager->RefreshInfo(level);
}

void LevelManager::RefreshMissionInfo(int levelNum) {
    m_infoBoardManager->RefreshInfo(levelNum);
}

void LevelManager::isLockChapterEffect(int page, bool isLock) {
    const engine::Node* board = m_infoBoardManager->GetNode();
    Show(board, "lockInfo", isLock);
    Show(board, "ImageLock", isLock);
    Show(board, "unlockInfo", !isLock);
    if (page == m_directButton->getCurrentPage()) m_pressAnimation->SetActive(!isLock);
    if (!isLock) return;

    // Chapters are numbered through both difficulties: page 2 is chapter 3 in general and 40 / 5 +
    // 2 + 1 = 11 in difficult.
    const int chapter = m_difficultyNum / kPageSize + page + 1;
    engine::EventBus::Send(EventName::CURCHAPTER, chapter);
    const CSVReader& chapters = level_title::Instance();
    Write(board, "Image/info_text", chapters.getById(chapter, "level_name"));
    // The table marks a line break with "d%".
    Write(board, "lockInfo/lock_tips", engine::Replace(chapters.getById(chapter, "level_unlock"), "d%", "\n"));
}

void LevelManager::ShowChapterPicture(int page) const {
    // Leaves out the difficulty's offset, so both difficulties share a page's picture: page 2
    // takes that of level 11.
    const int picture = level::Instance().getIntById(page * kPageSize + 1, "image");
    m_infoBoardManager->GetNode()
        ->Require<engine::Image>("info/info_image")
        ->SetSprite(IconManager::Instance().GetSpriteByImgName(fmt::format("chapter/chapter_{}", picture)));
}

int LevelManager::ReturnCurrentLevelPage() {
    int level = GlobalData::levelNum();
    if (!GlobalData::m_isfinishLevel) {
        // Searches down from 40 in general and from 80 otherwise, and stops at level 1 even if
        // that is not open.
        level = GlobalData::m_isSimple ? kButtonCount : SaveManager::m_maxLevelCount;
        while (level > 1 && !IsOpen(level)) --level;
    }
    if (!GlobalData::isLevelSimple(level)) ShowDifficulty(false);
    // getLevelPage counts from 1 and this result from 0; updateDefaultPageStatus adds the 1 again
    // for setPageStatus.
    return GlobalData::getLevelPage(level) - 1;
}

void LevelManager::ShowDifficulty(bool isSimple) {
    m_difficultyNum = isSimple ? 0 : kButtonCount;
    Show(m_canvas->GetNode(), "background/difficultyManager/ImageSimple", isSimple);
    Show(m_canvas->GetNode(), "background/difficultyManager/ImageDifficult", !isSimple);
}

void LevelManager::CloseItemBoard() {
    m_canvas->ItemChooseReturn();
}

}  // namespace game
