/*
 * Turns the shop's pages by moving the current strip's content sideways, one page width at a time.
 * Each tab has its own content node, page and page count, and `m_currentContentID` picks the set
 * that the methods act on. Arrow clicks and swipe ends go to `TurnPage`, which animates; tab
 * changes and jumps go to `ShowCell`, which sets the position at once. Both finish by refreshing
 * the arrows and the page label.
 */
#include "game/economy/shop/DragEvent.h"

#include <fmt/format.h>

#include "engine/scene/ComponentType.h"
#include "engine/services/Tweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/core/EventName.h"
#include "game/data/Tables.h"
#include "game/menu/Widgets.h"

namespace game {
namespace {

constexpr int kCellsPerPage = 4;
constexpr float kPageWidth = 1280;
constexpr engine::Vec3 kFirstPage{-640, 20, 0};
constexpr float kSnapBackSeconds = 0.2f;

int CountPages(int tab) {
    const CSVReader& table = shop::Instance();
    int cells = 0;
    for (int row = 0; row < table.num(); ++row) cells += table.getInt(row, "type") == tab;
    // Rounds up: 5 cells make (5 + 3) / 4 = 2 pages, 4 cells make 1, and a tab without cells makes
    // 0.
    return (cells + kCellsPerPage - 1) / kCellsPerPage;
}

}  // namespace

void DragEvent::Describe(engine::ComponentType<DragEvent>& type) {
    type.Field("m_moveSpeed", &DragEvent::m_moveSpeed);
    type.Operation("leftButtonClick", &DragEvent::leftButtonClick);
    type.Operation("rightButtonClick", &DragEvent::rightButtonClick);
}

void DragEvent::OnCreate() {
    for (int tab = 1; tab <= ShopManager::kTabs; ++tab) {
        m_maxPage[tab - 1] = CountPages(tab);
        m_contents[tab - 1] = GetNode()->Parent()->Require(fmt::format("allScoll/scoll{}/content", tab));
    }
    m_leftButton = GetNode()->Require<engine::Button>("shopLeftButton");
    m_rightButton = GetNode()->Require<engine::Button>("shopRightButton");
    ListenOn(GetNode(), EventName::CURRENTSHOPCONTENT, &DragEvent::SetCurrentContentID);
    UpdateArrows();
}

void DragEvent::SetCurrentContentID(GameDefine::EN_GoodType tab) {
    // Must come before the id changes, since `GetCurrentContent` would then give the new strip and
    // the old one would go on sliding.
    engine::Tweens::Kill(*GetCurrentContent());
    m_currentContentID = tab;
    ShowCell(0);
}

void DragEvent::ShowCell(int cell) {
    const int pagesBefore = cell / kCellsPerPage;
    m_currentPage[TabIndex()] = pagesBefore + 1;
    // Cell 9, for example, has 9 / 4 = 2 pages before it, so it is on page 3 and x becomes -640 -
    // 2560 = -3200.
    GetCurrentContent()->SetLocalPosition(kFirstPage - engine::Vec3(kPageWidth * pagesBefore, 0, 0));
    UpdateArrows();
}

void DragEvent::leftButtonClick() {
    Widgets::PlayClick();
    TurnPage(-1, GetCurrentContent()->LocalPosition());
}

void DragEvent::rightButtonClick() {
    Widgets::PlayClick();
    TurnPage(+1, GetCurrentContent()->LocalPosition());
}

void DragEvent::TurnPage(int step, engine::Vec3 from) {
    // Both arrows stay locked until the slide ends. A click in between would measure the next page
    // from a position halfway.
    m_leftButton->SetInteractable(false);
    m_rightButton->SetInteractable(false);
    m_currentPage[TabIndex()] += step;
    // The target is reckoned from `from`, not from where a swipe let go: a step of +1 from x =
    // -640 ends at -1920. A step of 0 returns to `from` in the shorter time and leaves the page
    // number alone.
    engine::Tweens::MoveLocalX(*GetCurrentContent(), from.x - kPageWidth * step, step ? m_moveSpeed : kSnapBackSeconds)
        .OnComplete([this] { UpdateArrows(); });
}

void DragEvent::UpdateArrows() {
    const int page = GetCurrentContentPage();
    const int pages = GetCurrentContentMaxPage();
    m_leftButton->GetNode()->SetActive(pages != 1);
    m_rightButton->GetNode()->SetActive(pages != 1);
    m_leftButton->SetInteractable(page > 1);
    m_rightButton->SetInteractable(page != pages);
    // The gun and pack shelves hold sixteen cells each, so both count four pages.
    GetNode()->Require<engine::Text>("page")->SetText(pages > 1 ? fmt::format("{} / {}", page, pages) : "");
}

}  // namespace game
