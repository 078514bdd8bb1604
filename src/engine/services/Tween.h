#pragma once

#include <functional>
#include <memory>

#include "engine/services/Easing.h"

namespace engine {

struct TweenState;

/// Refers to a change over time that `Tweens` has started. It may be copied, dropped, or used after the change is over.
/// A tween reads its starting value when it first moves, runs on game time, and dies with its target.
///
///     Tweens::Sequence(core)
///         .Then(Tweens::MoveLocal(core, {0, 2, 0}, 0.5f).Relative())
///         .Then(Tweens::MoveLocal(core, {0, -2, 0}, 0.5f).Relative().Eased(Ease::InCubic))
///         .OnComplete([this] { Land(); });
class Tween {
public:
    Tween() : Tween(nullptr) {}
    explicit Tween(std::shared_ptr<TweenState> state);

    // Options; set them before the frame ends, and before the tween is put in a sequence.

    /// The default is `OutQuad`; a sequence's is `Linear`.
    Tween Eased(Ease ease) const;
    /// The end value is added to the starting value.
    Tween Relative() const;
    Tween OnComplete(std::function<void()> call) const;

    // Building a sequence, which takes over the tweens that it is given.

    /// Starts `next` when everything before it has ended.
    Tween Then(const Tween& next) const;
    /// Starts `other` together with the tween added last.
    Tween With(const Tween& other) const;
    Tween ThenWait(float seconds) const;

    /// Jumps to the end and calls the completion.
    void Complete() const;
    /// Stops where it is, without the completion.
    void Kill() const;
    void Pause() const;
    void Resume() const;
    /// Neither finished nor killed.
    bool IsAlive() const;

private:
    std::shared_ptr<TweenState> m_state;
};

}  // namespace engine
