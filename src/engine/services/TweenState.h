#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/services/Tween.h"

namespace engine {

/// The clock of one tween or sequence. Where it stands depends on the time alone, so completing one and winding one
/// back are both a call of Seek.
struct TweenState {
    /// Sets the value for a share of the way, which easing may take beyond 1.
    using Apply = std::function<void(float share)>;

    struct Step {
        float start = 0;
        std::shared_ptr<TweenState> tween;
    };

    bool IsAlive() const { return !killed && !finished && target; }
    bool Involves(const Node& node) const;
    void Seek(double time);

    Handle<Node> target;
    std::function<Apply(bool relative)> begin;  ///< Reads the starting value; empty for a sequence.
    std::vector<Step> steps;
    std::function<void()> onComplete;
    float seconds = 0;
    Ease ease = Ease::OutQuad;
    bool relative = false;
    bool paused = false;
    bool killed = false;
    bool finished = false;
    bool inSequence = false;
    double elapsed = 0;

private:
    void Show(float progress);
    void SeekSteps(float time);

    Apply m_apply;
    bool m_started = false;
};

}  // namespace engine
