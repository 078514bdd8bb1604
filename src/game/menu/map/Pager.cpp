/*
 * Moves the map's strip from chapter to chapter, by arrow or by swipe, and keeps the dots and
 * arrows in step with it. Turn changes the page number and GlideToPage moves the strip; when the
 * glide completes, updateButtonStatus switches the arrows back on and has LevelManager show the
 * page. setPageStatus instead jumps straight to a page and leaves the choice of a level to its
 * caller. A swipe holds the strip on the press and is judged on the release.
 */
#include "game/menu/map/Pager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/ComponentType.h"
#include "engine/services/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "game/menu/GuideCodes.h"
#include "game/menu/Widgets.h"
#include "game/menu/map/LevelManager.h"

namespace game {
namespace {

using engine::Tweens;

constexpr int kDotCount = 8;
constexpr float kFirstPageX = -638;
constexpr float kSnapSeconds = 0.2f;
constexpr float kLongestSnapBack = 40;  ///< A longer swipe turns the page.

}  // namespace

void LevelPointManager::Describe(engine::ComponentType<LevelPointManager>& type) {
    type.Field("currentPointImage", &LevelPointManager::currentPointImage);
    type.Field("otherPointImage", &LevelPointManager::otherPointImage);
}

void LevelPointManager::PointChange(int pointNum) {
    for (int dot = 0; dot < kDotCount; ++dot) {
        // Pages count from 0 and the dots' nodes from 1, so page 0 lights point_1.
        auto* image = GetNode()->Require<engine::Image>(fmt::format("point_{}", dot + 1));
        image->SetOverrideSprite(dot == pointNum ? currentPointImage : otherPointImage);
    }
}

void DirectionButtonEvent::Describe(engine::ComponentType<DirectionButtonEvent>& type) {
    type.Operation("leftButtonClick", &DirectionButtonEvent::leftButtonClick);
    type.Operation("rightButtonClick", &DirectionButtonEvent::rightButtonClick);
}

void DirectionButtonEvent::OnCreate() {
    const engine::Node* map = GetNode()->Parent();
    m_allMap = map->Require("scollNode/allMap");
    m_levelManager = m_allMap->Require<LevelManager>("level");
    m_levelPointManager = map->Require<LevelPointManager>("chapterPoint");
    m_leftButton = GetNode()->Require<engine::Button>("leftButton");
    m_rightButton = GetNode()->Require<engine::Button>("rightButton");
    // Comes last because it uses the strip, the level manager, the dots and both arrows found
    // above.
    updateDefaultPageStatus();
}

void DirectionButtonEvent::setPageStatus(int page) {
    // Takes a page counted from 1 and keeps it from 0; a number outside the strip goes to the
    // nearest end.
    m_currentLevel = std::clamp(page - 1, 0, m_maxLevel);
    // A glide still running would pull the strip away from the place set next.
    Tweens::Kill(*m_allMap);
    m_allMap->SetLocalPosition({PageX(), m_allMap->LocalPosition().y, 0});
    updateButtonStatus(true);
}

void DirectionButtonEvent::updateDefaultPageStatus() {
    setPageStatus(m_levelManager->ReturnCurrentLevelPage() + 1);
}

void DirectionButtonEvent::leftButtonClick() {
    if (Turn(-1)) Widgets::PlayClick();
}

void DirectionButtonEvent::rightButtonClick() {
    if (Turn(+1)) Widgets::PlayClick();
}

void DirectionButtonEvent::HoldStrip() {
    Tweens::Kill(*m_allMap);
    // The arrows stay off until updateButtonStatus runs, so a hold has to be followed by a glide
    // or by setPageStatus.
    setButtonStatusFalse();
}

void DirectionButtonEvent::leftMove() {
    Turn(-1) ? Widgets::PlayClick(GetNode()) : resumeOriginalPos();
}

void DirectionButtonEvent::rightMove() {
    // There is no page after the last, so the strip glides back and no guide code is sent.
    if (!Turn(+1)) return resumeOriginalPos();
    GuideCodes::Send(GuideCodes::Finish::SwipedToNextChapter);
    Widgets::PlayClick(GetNode());
}

void DirectionButtonEvent::resumeOriginalPos() {
    GlideToPage(kSnapSeconds);
}

bool DirectionButtonEvent::Turn(int pages) {
    const int page = m_currentLevel + pages;
    if (page < 0 || page > m_maxLevel) return false;
    m_currentLevel = page;
    // A turn forward closes the item board at once; after a turn back it closes when the glide
    // ends, through ChoosPageLevel.
    if (pages > 0) m_levelManager->CloseItemBoard();
    GlideToPage(m_moveSpeed);
    return true;
}

void DirectionButtonEvent::GlideToPage(float seconds) {
    HoldStrip();
    // A snap back ends here too, so it also shows its page afresh, with the furthest open level
    // chosen.
    Tweens::MoveLocalX(*m_allMap, PageX(), seconds).OnComplete([this] { updateButtonStatus(); });
}

float DirectionButtonEvent::PageX() const {
    // Page 0 lies at -638, and each further page moves the strip one item width to the left.
    return kFirstPageX - m_itemWidth * static_cast<float>(m_currentLevel);
}

void DirectionButtonEvent::setButtonStatusFalse() {
    m_leftButton->SetInteractable(false);
    m_rightButton->SetInteractable(false);
}

void DirectionButtonEvent::updateButtonStatus(bool isFirst) {
    m_leftButton->SetInteractable(m_currentLevel > 0);
    m_rightButton->SetInteractable(m_currentLevel < m_maxLevel);
    m_levelPointManager->PointChange(m_currentLevel);
    if (!isFirst) m_levelManager->ChoosPageLevel(m_currentLevel);
}

void LevelScollManager::OnFirstFrame() {
    m_directButton = GetNode()->Parent()->Require<DirectionButtonEvent>("directionButton");
}

void LevelScollManager::OnPointerDown(const engine::PointerEvent&) {
    m_directButton->HoldStrip();
    // Read after the glide is stopped, so the distance counts from where the strip was caught.
    m_pressX = m_directButton->Strip()->LocalPosition().x;
}

void LevelScollManager::OnPointerUp(const engine::PointerEvent&) {
    const float moved = m_directButton->Strip()->LocalPosition().x - m_pressX;
    // A strip moved left shows the next chapter: -55 turns forward and 55 turns back, while 30, or
    // exactly 40, snaps back.
    if (moved < -kLongestSnapBack) return m_directButton->rightMove();
    if (moved > kLongestSnapBack) return m_directButton->leftMove();
    m_directButton->resumeOriginalPos();
}

}  // namespace game
