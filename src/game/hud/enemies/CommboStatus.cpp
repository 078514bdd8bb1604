/*
 * Turns each enemy death into a step of a timed combo. A kill raises the counts, refills the
 * timer, draws the number and sends the event on; the fixed step then drains the timer, and when
 * it runs out the counts return to zero and the display is hidden.
 */
#include "game/hud/enemies/CommboStatus.h"

#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/render/particles/ParticleEmitter.h"
#include "engine/scene/Node.h"
#include "engine/services/Scheduler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/rules/GameStatistics.h"
#include "game/core/EventName.h"
#include "game/core/audio/AudioMusicManager.h"
#include "game/hud/ControlPanel.h"

namespace game {

using namespace engine;

namespace {

constexpr float kVoiceDelay = 0.25f;
constexpr float kAnimationSeconds = 2;

}  // namespace

void CommboStatus::OnCreate() {
    m_image = GetNode()->Require<Image>();
    m_animator = GetNode()->Require<Animator>();
    m_commboText = GetNode()->Require<Text>("comboText");
    m_commboProgress = GetNode()->Require<Image>("commboProgress");
    ef_kill_guanxiao = GetNode()->Require<ParticleEmitter>("commboProgress/ef_kill_guangxiao");
    Listen(EventName::ENEMYDEAD_SHOW, &CommboStatus::commboShow);
}

void CommboStatus::commboShow(EnemyModel* enemy, int head) {
    ++m_commboCount;
    // Head shots form a run of their own, which any other kill breaks. The event carries that run
    // while it lasts, and the whole combo otherwise: body, head, head, body sends 1, 1, 2, 4.
    m_headCount = head == 1 ? m_headCount + 1 : 0;
    m_isCommboTimeStart = true;
    m_commboTime = m_maxCommboTime;
    GameStatistics::setMaxCommboCount(m_commboCount);
    showCommboCount(m_commboCount);
    EventBus::Send(EventName::ENEMYDEAD_SHOW2, enemy, head, m_headCount > 0 ? m_headCount : m_commboCount);
}

void CommboStatus::showCommboCount(int count) {
    // Only the display is skipped on an inactive node; commboShow still counts the kill and sends
    // its event.
    if (!GetNode()->IsActive()) return;
    if (count != 1 && Random::Range(0.f, 1.f) < m_audioRandom) {
        const char* line = m_commbos[Random::Range(0, static_cast<int>(m_commbos.size()))];
        AudioMusicManager::PlayEffectByID(line, GetNode()->Get<SoundSource>(), kVoiceDelay);
    }
    Paint(ControlPanel::kShown);
    m_commboText->SetText(ToText(count));
    // Switching it off rewinds it, so that a quick second kill is stamped too.
    m_animator->SetEnabled(false);
    m_animator->SetEnabled(true);
    m_animator->SetBool("combo", true);
    ef_kill_guanxiao->Play();
    Scheduler::After(this, "ResetAni", kAnimationSeconds, [this] { ResetAni(); });
}

void CommboStatus::ResetAni() {
    if (m_animator->IsRunning()) m_animator->SetBool("combo", false);
}

void CommboStatus::OnFixedStep() {
    if (m_isCommboTimeStart) showCommboProgress();
}

void CommboStatus::showCommboProgress() {
    m_commboTime -= Time::Delta();
    // With 6 of the 15 seconds left the bar is 0.4 full.
    m_commboProgress->SetFillAmount(m_commboTime / m_maxCommboTime);
    if (m_commboTime <= 0) disableCommboCount();
}

void CommboStatus::disableCommboCount() {
    m_isCommboTimeStart = false;
    m_commboCount = m_headCount = 0;
    m_commboTime = m_maxCommboTime;
    // Hidden by colour, with the node left active, because showCommboCount draws nothing on an
    // inactive node and the next kill must be able to show itself.
    Paint(ControlPanel::kHidden);
    m_animator->SetEnabled(false);
}

void CommboStatus::Paint(Color color) {
    m_image->SetColor(color);
    m_commboProgress->SetColor(color);
    m_commboText->SetColor(color);
}

}  // namespace game
