#include "game/menu/tutorial/GuideEffectManager.h"

#include <ranges>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Clip.h"
#include "engine/base/Time.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "game/core/EventName.h"
#include "game/core/Logger.h"
#include "game/core/PauseGameManager.h"
#include "game/data/Tables.h"
#include "game/hud/controls/Joystick.h"
#include "game/menu/tutorial/CloseUpManager.h"
#include "game/menu/tutorial/GuideManager.h"
#include "game/menu/tutorial/GuideTargets.h"
#include "game/menu/tutorial/HandPlacement.h"

namespace game {

using namespace engine;

namespace {

constexpr int kFinishOnTap = 1;
constexpr float kSecondsBeforeTap = 0.5f;
constexpr float kFadeInSeconds = 0.15f;
constexpr float kRingMargin = 10;
constexpr const char* kFrame = "ui/frame_select";
constexpr const char* kRoundRing = "ui/guide_ring";
/// How often a tip on a screen that stands still looks whether anything has moved, in seconds; while something moves,
/// and until it has stood still for `kTipStillFor`, it looks every frame. A tip waits at most `kLongestTipWait` for
/// the screen to stand still before it shows.
constexpr float kTipLookInterval = 0.25f;
constexpr float kTipStillFor = 0.15f;
constexpr float kLongestTipWait = 0.6f;
/// A tip that gives way to what moves under it keeps clear of where it will be in so many frames, at its pace.
constexpr float kFramesAhead = 3;

// The column `dialog`.
constexpr int kFirstBoard = 2;
constexpr int kFirstSmallBoard = 4;
constexpr std::array kBoards{"guideTips/systemBoard", "guideTips/chatBoard", "normalSmallBoard",  "normalSmallBoard_1",
                             "normalSmallBoard_2",    "normalSmallBoard_3",  "normalSmallBoard_4"};
// A small board fits its words, in at most its shipped size; its words keep this far from its edges.
constexpr Vec2 kSmallBoardPadding{28, 10};
constexpr float kSmallBoardLowest = 52;
/// Its shipped width; narrower and taller, down to a column that fits beside a card or a figure; or wider, for a strip
/// such as a board's title bar.
constexpr std::array kSmallBoardWidths{1.f, 0.8f, 0.6f, 0.45f, 1.3f, 1.6f};
/// A narrower board may take more lines than the shipped one, up to this share of its height, to find more room.
constexpr float kSmallBoardTallest = 2.2f;
/// How far from its control a tip on a menu may stand, as a share of the window's height, and still be kept at its
/// step's place.
constexpr float kTipReach = 1.f / 8;
/// A board is narrowed by this much at a time, to at most this share of its width, to give a lone last word company.
constexpr float kWidowStep = 8;
constexpr float kNarrowestForWidow = 0.6f;

// The column `finger_ctrl`.
enum Gesture { kTap = 1, kDrag = 2, kSwipeLeft = 3 };

/// Whether the last line of the words, laid out `width` wide, is one word alone. Lines break where the words no longer
/// fit, so the words without their last one take a line less exactly when that word stood alone.
bool EndsInWidow(const Text& words, float width) {
    const std::string_view whole = words.GetText();
    const std::size_t lastBreak = whole.find_last_of(' ', whole.find_last_not_of(' '));
    if (lastBreak == std::string_view::npos) return false;
    return words.PreferredSize(whole.substr(0, lastBreak), width).y < words.PreferredSize(width).y - 1;
}

/// A width, at most `width`, at which the last line of the words holds more than one word, by narrowing `kWidowStep` at
/// a time; but at which they take no more than `tallest`. The width itself where none helps.
float NarrowedForWidow(const Text& words, float width, float tallest) {
    if (!EndsInWidow(words, width)) return width;
    for (float narrower = width - kWidowStep; narrower > width * kNarrowestForWidow; narrower -= kWidowStep) {
        if (words.PreferredSize(narrower).y > tallest) break;
        if (!EndsInWidow(words, narrower)) return narrower;
    }
    return width;
}

/// The size of the words at most `width` wide, narrowed where that keeps the last line from being a lone word; but
/// never taller than `tallest`. A board that fits its words whatever their lines keeps the width where no narrower one
/// helps.
Vec2 WidthWithoutWidow(const Text& words, float width, float tallest) {
    const Vec2 needs = words.PreferredSize(width);
    const float narrowed = NarrowedForWidow(words, needs.x, tallest);
    return narrowed == needs.x ? needs : words.PreferredSize(narrowed);
}

}  // namespace

void GuideEffectManager::OnCreate() {
    m_currentID = GuideManager::Instance().GetCurrentID();
    m_group = GetNode()->Require<CanvasGroup>();
    if (const Node* surface = Scene::Find("joyStickControl")) m_joyStick = surface->Get<Joystick>();
}

int GuideEffectManager::Cell(std::string_view column) const {
    return guide::Instance().getIntById(m_currentID, column);
}

bool GuideEffectManager::EndsWithTap() const {
    return Cell("conditions_finish") == kFinishOnTap;
}

// ---- Setting up

void GuideEffectManager::showGuide() {
    if (!showHighlightButton()) {
        Logger::LogError("Get m_Highlightbutton Fialed!!!!");
        return GuideManager::Instance().HideGuide();
    }
    GetNode()->Require("greyShade")->SetActive(Cell("masking") == 1);
    // Without a shade, a step that waits for a deed leaves the whole screen to the player.
    GetNode()->Require<Image>()->SetTouchable(EndsWithTap());
    showHand();
    showTipsBoard();
    showCloseUp();
    m_shownAt = Time::RealNow();
    Refresh();
}

bool GuideEffectManager::showHighlightButton() {
    if (Cell("button") == -1) return true;
    m_Highlightbutton = GuideTargets::FindControl(Cell("button"));
    return m_Highlightbutton;
}

void GuideEffectManager::showHand() {
    if (Cell("finger") != 1 || !m_Highlightbutton) return;
    GetNode()->Require("ring")->SetActive(true);
    GetNode()->Require("hand")->SetActive(true);

    Animator& hand = *GetNode()->Require<Animator>("hand/handImage");
    const int gesture = Cell("finger_ctrl");
    if (gesture == kTap || gesture == kDrag) hand.SetBool("isSlider", gesture == kDrag);
    if (gesture == kSwipeLeft) hand.SetBool("isSliderLeft", true);
}

void GuideEffectManager::showTipsBoard() {
    const int kind = Cell("dialog");
    if (kind < kFirstBoard || kind >= kFirstBoard + std::ssize(kBoards)) return;

    Node& board = *GetNode()->Require(kBoards[kind - kFirstBoard]);
    Text& words = *board.Require<Text>("boardText");
    words.SetText(guide::Instance().getById(m_currentID, "guide_word"));
    m_tipShapes = {board.Require<Rect>()->Size()};
    if (kind >= kFirstSmallBoard) {
        // As shipped, or narrower and taller, or wider and lower, where that finds more room.
        const Vec2 room = m_tipShapes.front() - 2.f * kSmallBoardPadding;
        m_tipShapes.clear();
        for (const float share : kSmallBoardWidths) {
            const Vec2 needs = WidthWithoutWidow(words, room.x * share, room.y * kSmallBoardTallest);
            // Another shape is only worth having where its last line is not a lone word.
            if (needs.y > room.y * kSmallBoardTallest || (share != 1 && EndsInWidow(words, needs.x))) continue;
            const Vec2 shape{std::min(needs.x, room.x * share) + 2 * kSmallBoardPadding.x,
                             std::max(kSmallBoardLowest, needs.y + 2 * kSmallBoardPadding.y)};
            if (std::ranges::find(m_tipShapes, shape) == m_tipShapes.end()) m_tipShapes.push_back(shape);
        }
        if (m_tipShapes.empty()) m_tipShapes.push_back(room + 2.f * kSmallBoardPadding);
        board.SetLocalPosition(Vec3(Cell("dialog_X"), Cell("dialog_Y"), 0));
    } else {
        // A large board keeps its size, and its words their left edge under the heading: they give up room on the
        // right.
        Ui::UpdateLayout();
        Rect& box = *words.GetNode()->Require<Rect>();
        const float width = NarrowedForWidow(words, box.Width(), box.Height());
        if (width < box.Width()) {
            box.SetPivot({0, box.Pivot().y});
            box.SetWidth(width);
        }
    }
    board.SetActive(true);
    m_tip = &board;
    m_tipHome = board.LocalPosition();
}

void GuideEffectManager::showCloseUp() {
    if (Cell("camera") != 1) return;
    Node* subject = GuideTargets::FindCloseUpSubject(Cell("camera_object"));
    m_isShowing = subject != nullptr;
    if (!subject) return;

    m_closeUp = GetNode()->Root()->Require<CloseUpManager>("closeUp");
    m_closeUp->GetNode()->SetActive(true);
    m_closeUp->StartCloseUp(subject);
}

void GuideEffectManager::resumeTouch() {
    m_isTouch = true;
    GetNode()->Require("tapHint")->SetActive(true);
    if (m_isPresented) showGuidePause();
}

void GuideEffectManager::OnClick(const PointerEvent&) {
    if (m_isTouch) EventBus::Send(EventName::GUIDE_FINISH, kFinishOnTap);
}

// ---- Keeping up with the control

void GuideEffectManager::OnLateFrame() {
    // Unscaled, since a pop-up under the board may have stopped the game.
    if (EndsWithTap() && !m_isTouch && Time::RealNow() >= m_shownAt + kSecondsBeforeTap) resumeTouch();
    Refresh();
    if (m_isPresented) m_group->SetOpacity(std::min(1.f, m_group->Opacity() + Time::RealDelta() / kFadeInSeconds));
}

void GuideEffectManager::Refresh() {
    const bool wanted = Cell("button") == -1 || IsControlInReach();
    if (wanted != m_isPresented) wanted ? Present() : StandAside();
    if (!m_isPresented) return;
    if (m_Highlightbutton) {
        m_lifted.Follow();
        PointAtControl();
    }
    KeepTipClear();
    // Till it has found its way the hand stands where its step puts it, out of sight, so that it comes with its tip.
    if (Node& hand = *GetNode()->Require("hand"); hand.IsActive())
        hand.Require<Image>("handImage")->SetEnabled(m_isPlaced);
}

bool GuideEffectManager::IsControlInReach() const {
    const Node* place = m_lifted.StandIn() ? m_lifted.StandIn() : m_Highlightbutton.Get();
    if (!place || !place->IsActive() || place->IsUnder(GetNode())) return false;

    const Node* hit = Ui::HitTest(Ui::ScreenBox(*place).value().Center(), GetNode());
    // A mere picture, such as the crosshair, lets the finger through to the panel that it is on.
    return hit && (hit->IsUnder(place) || place->IsUnder(hit));
}

void GuideEffectManager::Present() {
    m_isPresented = true;
    m_group->SetTouchable(true);
    showJoystickPause();
    if (m_isTouch || !EndsWithTap()) showGuidePause();
    if (m_Highlightbutton && Cell("masking") == 1) {
        // The control is already on the screen, and must not blink.
        m_group->SetOpacity(1);
        m_lifted.Lift(*m_Highlightbutton, *GetNode());
        // Last but for the hand, so that no board nor the ring hides it or takes its touches.
        GetNode()->Require("hand")->SetSiblingIndex(m_Highlightbutton->SiblingIndex() + 1);
    }
    // Hidden until the screen stands still, and the hand with it. Refresh goes on to point at the control and to take
    // the first look.
    if (m_tip) m_tip->SetActive(false);
    m_isPlaced = false;
    m_presentedAt = m_stillSince = Time::RealNow();
    m_lastLook = {};
}

void GuideEffectManager::StandAside() {
    m_isPresented = false;
    m_drawnFrames.reset();
    m_group->SetTouchable(false);
    m_group->SetOpacity(0);
    HighlightButtonBack();
    if (m_holdsPause) backGuidePause();
}

bool GuideEffectManager::IsShaped() const {
    const Image* face = m_Highlightbutton->Get<Image>();
    return face && face->ShownSprite() && face->ShownSprite()->Border() == glm::vec4(0);
}

void GuideEffectManager::PointAtControl() const {
    const Box pixels = Ui::ScreenBox(*m_Highlightbutton).value();
    const Box box{GetNode()->ToLocalPoint(Vec3(pixels.min, 0)), GetNode()->ToLocalPoint(Vec3(pixels.max, 0))};

    // A panel or a button is framed; a picture with a shape of its own, a round control or a level's badge, is ringed,
    // so that no square stands round a round thing.
    const bool shaped = IsShaped();
    Node& ring = *GetNode()->Require("ring");
    ring.Require<Image>()->SetSprite(Sprite::Load(shaped ? kRoundRing : kFrame));
    const Vec2 side = shaped ? Vec2(std::max(box.Size().x, box.Size().y)) : box.Size();
    ring.Require<Rect>()->SetSize(side + 2 * kRingMargin);
    ring.SetLocalPosition(Vec3(box.Center(), 0));

    Node& hand = *GetNode()->Require("hand");
    const Vec2 fingertip = box.Center() + TouchInside(m_handWay ? m_handWay->offset : StepTouch(), box.Size(), shaped);
    hand.SetLocalPosition(Vec3(fingertip, 0));
    // At the bottom of the screen there is no room for the wrist, so the hand comes from above.
    const float room = fingertip.y - GetNode()->Require<Rect>()->LocalBox().min.y;
    const float turn = room < hand.Require<Rect>()->Height() ? kHandFromAbove : 0;
    hand.SetLocalEulerAngles({0, 0, m_handWay ? m_handWay->turn : turn});
}

// The hand keeps off every word as the tip does, but for those of what it points at: where it would cover one, it
// comes from another side.
HandSurroundings GuideEffectManager::HandClearOf(const TipSurroundings& around) const {
    return HandSurroundings::Of(around, *m_Highlightbutton,
                                around.target->Grown(kRingMargin * Canvas::PixelsPerUnit()));
}

float GuideEffectManager::HandCovers(const TipSurroundings& around) const {
    const Node& hand = *GetNode()->Require("hand");
    if (!hand.IsActive() || !around.target) return 0;
    return HandClearOf(around).Covers(HandShape::Of(*GetNode(), hand).At(hand.LocalPosition(), hand.LocalRotation()));
}

void GuideEffectManager::TurnHandClearOf(const TipSurroundings& around) {
    Node& hand = *GetNode()->Require("hand");
    if (!hand.IsActive() || !around.target) return;
    // From where the step puts it first; then touching the control elsewhere, or turned to come from another side.
    HandStart start{.at = hand.LocalPosition(),
                    .turn = hand.LocalRotation(),
                    .degrees = hand.LocalEulerAngles().z,
                    .side = GetNode()->ToLocalPoint(Vec3(around.target->max, 0)) -
                            GetNode()->ToLocalPoint(Vec3(around.target->min, 0)),
                    .round = IsShaped(),
                    .step = StepTouch()};
    start.centre = Vec2(start.at) - TouchInside(m_handWay ? m_handWay->offset : start.step, start.side, start.round);
    m_handWay = FindHandWay(HandShape::Of(*GetNode(), hand), HandClearOf(around), start);
    hand.SetLocalPosition(Vec3(start.centre + m_handWay->offset, 0));
    hand.SetLocalEulerAngles({0, 0, m_handWay->turn});
}

// ---- Keeping the tip clear

TipSurroundings GuideEffectManager::Surroundings() const {
    return WithOverlayParts(TipSurroundings::Look(*GetNode()->Root()));
}

TipSurroundings GuideEffectManager::WithOverlayParts(TipSurroundings around) const {
    const float pixels = Canvas::PixelsPerUnit();
    if (m_Highlightbutton) {
        const Box control = Ui::ScreenBox(*m_Highlightbutton).value();
        around.overlayParts.push_back({control.min - kRingMargin * pixels, control.max + kRingMargin * pixels});
        around.target = control;
        // Over a battle the step's place keeps the tip off the middle of the field, which the look does not see.
        if (!m_joyStick) around.reach = around.screen.Size().y * kTipReach;
    }
    if (GetNode()->Require("hand")->IsActive()) around.overlayParts.push_back(HandReach());
    const Node& tapHint = *GetNode()->Require("tapHint");
    if (tapHint.IsActive() || EndsWithTap()) around.overlayParts.push_back(Ui::ScreenBox(tapHint).value());
    return around;
}

std::vector<Box> GuideEffectManager::HandInk() const {
    // From the overlay's own place, as the hand stands now, without waiting for the frame to settle it.
    const Node& hand = *GetNode()->Require("hand");
    const HandShape::Ink ink = HandShape::Of(*GetNode(), hand).At(hand.LocalPosition(), hand.LocalRotation());
    return {ink.begin(), ink.end()};
}

// The picture at every key of the gesture that it plays, so that the tip is clear of it all the while, and its box
// stands still while the hand moves.
Box GuideEffectManager::HandReach() const {
    const Node& image = *GetNode()->Require("hand/handImage");
    Box reach = Ui::ScreenBox(image).value();
    for (const Vec3 key : image.Require<Animator>()->StatePositionKeys())
        reach = reach.Including(Ui::ScreenBox(image, key).value());
    return reach;
}

// The step's place is only where the tip starts: one place could not suit every shape of window.
// What the tip must keep clear of does not depend on where the tip is, so the look that found the screen still serves.
void GuideEffectManager::PlaceTip(const TipSurroundings& seen) {
    TurnHandClearOf(seen);
    // A hand that now comes from elsewhere reaches elsewhere.
    const TipSurroundings around = m_handWay ? WithOverlayParts(seen.WithoutOverlayParts()) : seen;
    m_tip->SetLocalPosition(m_tipHome);
    Ui::UpdateLayout();
    const Vec2 wanted = Ui::ScreenBox(*m_tip)->Center();
    const float pixels = Canvas::PixelsPerUnit();

    Vec2 shape = m_tipShapes.front();
    Box place = around.Place(shape * pixels, wanted);
    const bool staysHome = around.IsClear(place) && glm::distance(place.Center(), wanted) < 1;
    for (const Vec2 other : m_tipShapes | std::views::drop(staysHome ? m_tipShapes.size() : 1)) {
        const Box there = around.Place(other * pixels, wanted);
        if (around.Cost(there, wanted) < around.Cost(place, wanted)) std::tie(shape, place) = std::tuple(other, there);
    }
    m_tip->Require<Rect>()->SetSize(shape);
    m_tip->SetPosition(m_tip->Position() + Vec3(place.Center() - wanted, 0));
    m_tip->SetActive(true);
    m_placedAgainst = around;
}

bool GuideEffectManager::IsTipAtHome() const {
    return m_tip && glm::distance(m_tip->LocalPosition(), m_tipHome) < 1;
}

// A panel that slides in, or a window that changes its size, moves what the tip must keep clear of. The tip is first
// placed once the screen has stood still for a moment, so it does not start out on a sliding panel; and it moves again
// only when the screen has come to rest in a shape where its place covers something.
void GuideEffectManager::KeepTipClear() {
    const float now = Time::RealNow();
    // Without a tip, the hand waits for the screen to stand still as a tip would. Over a battle, where the hero may run
    // or stand up under the tip at any moment, it looks at once when he has come under it.
    const bool places = m_tip || GetNode()->Require("hand")->IsActive();
    const bool looks = places && (now < m_stillSince + kTipStillFor || now >= m_tipLookedAt + kTipLookInterval ||
                                  (m_isPlaced && m_tip && m_joyStick && CameUnderTip()));
    // While the screen moves, the next frame looks again. The canvases are collected for the overlay only in a frame
    // that it will look at.
    m_wantsDrawnFrame = places && (looks || now + Time::RealDelta() >= m_tipLookedAt + kTipLookInterval);
    if (m_wantsDrawnFrame && !m_drawnFrames)
        m_drawnFrames.emplace([this](std::span<const CanvasLayer> shown) { HearDrawnFrame(shown); });
    if (!m_wantsDrawnFrame) m_drawnFrames.reset();
    if (!looks) return;
    m_tipLookedAt = now;
    const bool drawnJustNow = m_drawnLook && m_drawnLookFrame == Time::FrameCount() - 1;
    TipSurroundings around = drawnJustNow ? WithOverlayParts(*std::move(m_drawnLook)) : Surroundings();
    m_drawnLook.reset();
    if (!around.IsLike(m_lastLook)) m_stillSince = now;
    const std::vector<Box> wasShown = std::move(m_lastLook.shownModels);
    const int framesSince = std::max(1, Time::FrameCount() - std::exchange(m_lastLookFrame, Time::FrameCount()));
    m_lastLook = std::move(around);
    const bool isStill = now >= m_stillSince + kTipStillFor;
    if (!m_isPlaced) {
        if (isStill || now >= m_presentedAt + kLongestTipWait) Place(m_lastLook);
    } else if (m_tip && m_lastLook.HidesWhatIsShown(Ui::ScreenBox(*m_tip).value()) &&
               !m_lastLook.ShowsAsIn(m_placedAgainst)) {
        // What the player watches has come under the tip, as the hero who runs to another cover or stands up from it:
        // the tip gives way at once, rather than wait for a field that never stands still; and to where he is going,
        // as the look is a frame old and he moves on meanwhile.
        PlaceTip(m_lastLook.WithShownAhead(wasShown, kFramesAhead / static_cast<float>(framesSince)));
    } else if (isStill && !m_lastLook.IsLike(m_placedAgainst)) {
        // Words that came after the hand found its way, as a panel that fades in, turn it again; and a hand that
        // comes from elsewhere may now stand on the tip.
        if (HandCovers(m_lastLook) > 0) {
            const std::optional<HandWay> was = m_handWay;
            TurnHandClearOf(m_lastLook);
            if (!was || m_handWay->offset != was->offset || m_handWay->turn != was->turn)
                m_lastLook = WithOverlayParts(m_lastLook.WithoutOverlayParts());
        }
        if (!m_tip) m_placedAgainst = m_lastLook;
        if (m_tip && m_lastLook.IsCovering(Ui::ScreenBox(*m_tip).value())) PlaceTip(m_lastLook);
    }
}

bool GuideEffectManager::CameUnderTip() const {
    const TipSurroundings shown{.shownModels = TipSurroundings::WhatIsShownNow()};
    return shown.HidesWhatIsShown(Ui::ScreenBox(*m_tip).value()) && !shown.ShowsAsIn(m_placedAgainst);
}

// The hand and the tip come together, once the hand has found its way against the words as they have settled.
void GuideEffectManager::Place(const TipSurroundings& seen) {
    m_isPlaced = true;
    if (m_tip) return PlaceTip(seen);
    TurnHandClearOf(seen);
    m_placedAgainst = m_handWay ? WithOverlayParts(seen.WithoutOverlayParts()) : seen;
}

void GuideEffectManager::HearDrawnFrame(std::span<const CanvasLayer> shown) {
    if (!m_wantsDrawnFrame || !m_isPresented) return;
    m_drawnLook = TipSurroundings::Look(shown, *GetNode()->Root());
    m_drawnLookFrame = Time::FrameCount();
}

// ---- The pause, and the end

void GuideEffectManager::showJoystickPause() {
    if (Cell("pause") == 1 && m_joyStick) m_joyStick->setJoystickCanMove(false);
}

void GuideEffectManager::showGuidePause() {
    if (Cell("pause") == 1 && !std::exchange(m_holdsPause, true)) PauseGameManager::Instance().PauseGame();
}

void GuideEffectManager::backGuidePause() {
    // Also without a hold of our own, which is what ends the close-up's slow motion; but never another's hold, such
    // as that of a pop-up that the step ends under.
    PauseGameManager& pause = PauseGameManager::Instance();
    if (std::exchange(m_holdsPause, false) || !pause.IsHeld()) pause.ResumeGame();
    if (m_joyStick) m_joyStick->setJoystickCanMove(true);
}

void GuideEffectManager::Close() {
    HighlightButtonBack();
    if (m_closeUp) m_closeUp->RestoreBattle();
    backGuidePause();
    GetNode()->Root()->DestroyNow();
}

void GuideEffectManager::OnDestroy() {
    if (m_holdsPause) PauseGameManager::Instance().ResumeGame();
}

}  // namespace game
