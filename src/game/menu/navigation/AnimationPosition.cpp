/*
 * The resting positions read at creation are the fixed points of every slide: panels leave from
 * wherever they are and come back to exactly these. Play moves all three parts, while Reset leaves
 * the mode panel to ResetWeaponAnim.
 */
#include "game/menu/navigation/AnimationPosition.h"

#include "engine/scene/ComponentType.h"
#include "engine/services/Tweens.h"
#include "engine/ui/Rect.h"
#include "game/menu/home/SelectModeUI.h"

namespace game {

using engine::Tweens;

void AnimationPosition::Describe(engine::ComponentType<AnimationPosition>& type) {
    type.Field("duration", &AnimationPosition::duration);
}

void AnimationPosition::OnCreate() {
    m_present = GetNode()->Require<engine::Rect>("PanelPresent");
    m_btmMenu = GetNode()->Require<engine::Rect>("PanelBtm");
    m_selectMode = GetNode()->Require<SelectModeUI>("SelectMode");
    // Read before any slide has moved the panels; a position taken halfway through one would
    // become the place they return to.
    m_posPresent = m_present->AnchoredPosition();
    m_posBtmMenu = m_btmMenu->AnchoredPosition();
}

void AnimationPosition::Play(std::function<void()> done) {
    PlayWeaponAnim();
    PlayButtomAnim(std::move(done));
}

void AnimationPosition::PlayButtomAnim(std::function<void()> done) {
    Tweens::MoveAnchored(*m_present->GetNode(), {-m_present->Width(), m_posPresent.y}, duration);
    const auto slide = Tweens::MoveAnchored(*m_btmMenu->GetNode(), {m_posBtmMenu.x, -m_btmMenu->Height()}, duration);
    // Hangs on the bar's slide alone, which lasts as long as the strip's; the mode panel's exit is
    // not waited for.
    if (done) slide.OnComplete(std::move(done));
}

void AnimationPosition::Reset() {
    SlideIn(*m_btmMenu, {m_posBtmMenu.x, -m_btmMenu->Height()}, m_posBtmMenu);
    // The strip leaves to the left but returns from the right: at a width of 300 it goes out to x
    // = -300 and comes in from x = 300.
    SlideIn(*m_present, {m_present->Width(), m_posPresent.y}, m_posPresent);
}

void AnimationPosition::PlayWeaponAnim() {
    m_selectMode->PlayExitAnimation();
}

void AnimationPosition::ResetWeaponAnim() {
    m_selectMode->PlayEnterAnimation();
}

void AnimationPosition::SlideIn(engine::Rect& panel, engine::Vec2 from, engine::Vec2 to) const {
    // Must precede the new position, or a slide out still running would go on pulling the panel
    // away and then run its completion.
    Tweens::Kill(*panel.GetNode());
    panel.SetAnchoredPosition(from);
    Tweens::MoveAnchored(*panel.GetNode(), to, duration);
}

}  // namespace game
