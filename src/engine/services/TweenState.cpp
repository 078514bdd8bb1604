#include "engine/services/TweenState.h"

#include "engine/base/Log.h"

namespace engine {
namespace {

/// Frame times do not add up exactly; without this a tween could end a frame late.
constexpr double kSlack = 1e-5;

}  // namespace

bool TweenState::Involves(const Node& node) const {
    return target == &node || std::ranges::any_of(steps, [&](const Step& step) { return step.tween->Involves(node); });
}

void TweenState::Seek(double time) {
    if (killed || !target) return;
    elapsed = time;
    if (time < delay - kSlack) {
        if (m_started) Show(0);
        m_started = finished = false;
        m_loop = 0;
        return;
    }

    const bool ended = loops != Tween::kForever && time >= TotalSeconds() - kSlack;
    if (ended && finished) return;
    const double played = seconds > 0 ? std::max(time - delay, 0.0) / seconds : 0;
    const int loop = ended ? loops - 1 : static_cast<int>(played);
    const float progress = ended ? 1 : static_cast<float>(played - loop);
    if (loop > m_loop && !steps.empty()) {
        // A sequence sees its loop out, and is wound back unless it now returns by itself.
        Show(IsBackwards(m_loop) ? 0 : 1);
        if (loopMode == LoopMode::Restart) SeekSteps(-1);
    }
    m_loop = loop;
    m_started = true;
    finished = ended;
    Show(IsBackwards(loop) ? 1 - progress : progress);
    if (ended && !killed && target && onComplete) Guarded("a tween's completion", onComplete);
}

void TweenState::Show(float progress) {
    const float share = ApplyEase(ease, progress);
    if (!begin) return SeekSteps(share * seconds);
    if (!m_apply) m_apply = begin(relative);
    m_apply(share);
}

void TweenState::SeekSteps(float time) {
    const auto seek = [&](const Step& step) {
        if (!killed && target) step.tween->Seek(time - step.start);
    };
    // Steps that lie ahead are undone last first, so that what they share ends up as the first one found it.
    for (std::size_t i = steps.size(); i-- > 0;) {
        if (time < steps[i].start) seek(steps[i]);
    }
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (time >= steps[i].start) seek(steps[i]);
    }
}

}  // namespace engine
