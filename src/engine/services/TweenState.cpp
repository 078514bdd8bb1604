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
    if (time < -kSlack) {
        // A step of a sequence that is wound back to before its start.
        if (m_started) Show(0);
        m_started = finished = false;
        return;
    }

    const bool ended = time >= seconds - kSlack;
    if (ended && finished) return;
    // Not ended, so the length is above 0.
    const float progress = ended ? 1 : static_cast<float>(std::max(time, 0.0) / seconds);
    m_started = true;
    finished = ended;
    Show(progress);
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
