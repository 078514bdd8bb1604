/*
 * All copies of a handle share one TweenState, so an option set through any of them counts for
 * all. Building a sequence only records steps with their start times. The movement itself happens
 * in TweenState::Seek, which Tweens::Update calls each frame and Complete calls once with the full
 * length.
 */
#include "engine/services/Tween.h"

#include "engine/services/TweenState.h"

namespace engine {
namespace {

void AddStep(TweenState& sequence, float start, const std::shared_ptr<TweenState>& tween) {
    tween->inSequence = true;
    sequence.steps.push_back({start, tween});
    // A step lengthens the sequence only if it ends later: after a step of 0.5 s, With 0.2 s
    // leaves the length at 0.5, while With 1 s makes it 1, and the next Then starts there.
    sequence.seconds = std::max(sequence.seconds, start + tween->seconds);
}

}  // namespace

Tween::Tween(std::shared_ptr<TweenState> state) : m_state(state ? std::move(state) : std::make_shared<TweenState>()) {}

Tween Tween::Eased(Ease ease) const {
    m_state->ease = ease;
    return *this;
}

Tween Tween::Relative() const {
    m_state->relative = true;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> call) const {
    m_state->onComplete = std::move(call);
    return *this;
}

Tween Tween::Then(const Tween& next) const {
    AddStep(*m_state, m_state->seconds, next.m_state);
    return *this;
}

Tween Tween::With(const Tween& other) const {
    AddStep(*m_state, m_state->steps.empty() ? 0 : m_state->steps.back().start, other.m_state);
    return *this;
}

Tween Tween::ThenWait(float seconds) const {
    // The wait has neither a begin nor steps, so it changes nothing but the length. A With after
    // it starts when the wait does.
    Tween wait;
    wait.m_state->target = m_state->target;
    wait.m_state->seconds = std::max(seconds, 0.f);
    return Then(wait);
}

void Tween::Complete() const {
    // The completion may drop the last reference to this very object.
    const std::shared_ptr<TweenState> state = m_state;
    if (state->IsAlive()) state->Seek(state->seconds);
}

void Tween::Kill() const {
    m_state->killed = true;
}

void Tween::Pause() const {
    m_state->paused = true;
}

void Tween::Resume() const {
    m_state->paused = false;
}

bool Tween::IsAlive() const {
    return m_state->IsAlive();
}

}  // namespace engine
