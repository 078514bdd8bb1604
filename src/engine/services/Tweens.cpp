/*
 * Each factory describes its change as a `begin` function and hands it to Start, which lists a new
 * state in `running`. The first Seek calls `begin`, which reads the starting value and returns the
 * function that sets the value for each later share. Update advances the listed states once a
 * frame and then drops those that are over or have become steps of a sequence. Calls by target go
 * through TweensOf, which finds the live top-level tweens that involve a node.
 */
#include "engine/services/Tweens.h"

#include "engine/base/Log.h"
#include "engine/services/TweenState.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

using Apply = TweenState::Apply;

// These references keep a tween going when its caller drops the handle.
std::vector<std::shared_ptr<TweenState>> running;

Tween Start(Node& target, float seconds, std::function<Apply(bool relative)> begin) {
    auto state = std::make_shared<TweenState>();
    state->target = &target;
    state->seconds = std::max(seconds, 0.f);
    state->begin = std::move(begin);
    running.push_back(state);
    return Tween(state);
}

Node& NodeOf(Node& node) {
    return node;
}

Node& NodeOf(Component& component) {
    return *component.GetNode();
}

/// Unlike Lerp it follows an easing past the end.
template <class T>
T Blend(const T& from, const T& to, float share) {
    // At share 1 the end value is returned as it is, free of rounding from the sum. An
    // overshooting share of 1.1 between 0 and 10 gives 11.
    return share == 1 ? to : from + (to - from) * share;
}

/// Tweens whatever `get` reads from a node or component and `set` writes to it.
template <class Owner, class T, class Get, class Set>
Tween Change(Owner& object, T end, float seconds, Get get, Set set) {
    // The owner is held by handle because a component can be destroyed while its node, the tween's
    // target, lives on; the tween then runs to its end without writing.
    return Start(NodeOf(object), seconds, [=, owner = Handle<Owner>(&object)](bool relative) -> Apply {
        const T from = owner ? std::invoke(get, *owner) : end;
        const T to = relative ? from + end : end;
        return [=](float share) {
            if (owner) std::invoke(set, *owner, Blend(from, to, share));
        };
    });
}

Tween MoveAlongAxis(Node& node, int axis, float end, float seconds) {
    const auto get = [axis](Node& moved) { return moved.LocalPosition()[axis]; };
    const auto set = [axis](Node& moved, float value) {
        // The position is read again at each step and one axis replaced, so tweens of X and Y can
        // run together on the same node.
        Vec3 position = moved.LocalPosition();
        position[axis] = value;
        moved.SetLocalPosition(position);
    };
    return Change(node, end, seconds, get, set);
}

Tween Turn(Node& node, Vec3 angles, float seconds, Vec3 (Node::*get)() const, void (Node::*set)(const Vec3&)) {
    return Start(node, seconds, [=, &node](bool relative) -> Apply {
        const Vec3 from = (node.*get)();
        // From 350 to 10 degrees this gives a turn of 20, which ends at 370, the same direction as
        // 10. A relative turn skips this, so 360 makes a full circle.
        const Vec3 shortest(DeltaAngle(from.x, angles.x), DeltaAngle(from.y, angles.y), DeltaAngle(from.z, angles.z));
        const Vec3 turn = relative ? angles : shortest;
        // The plain reference to the node is used only while the node exists, since Seek returns
        // early once the target is gone.
        return [=, &node](float share) { (node.*set)(from + turn * share); };
    });
}

Vec3 PointAlong(const std::vector<Vec3>& points, float share) {
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) length += Distance(points[i - 1], points[i]);
    // With legs of 6 and 4 and a share of 0.75, 7.5 is left; the first leg uses 6, and the
    // remaining 1.5 is 0.375 of the second. A leg of length 0 is passed over, so there is no
    // division by zero. A share of 1 or more skips the loop and gives the last point.
    float left = length * share;
    for (std::size_t i = 1; i < points.size() && share < 1; ++i) {
        const float leg = Distance(points[i - 1], points[i]);
        if (left < leg) return Lerp(points[i - 1], points[i], left / leg);
        left -= leg;
    }
    return points.back();
}

std::vector<Tween> TweensOf(const Node& target) {
    std::vector<Tween> tweens;
    for (const auto& state : running) {
        // Steps are left out because their sequence drives them; Involves finds that sequence
        // through them.
        if (state->IsAlive() && !state->inSequence && state->Involves(target)) tweens.emplace_back(state);
    }
    return tweens;
}

}  // namespace

Tween Tweens::Move(Node& node, Vec3 position, float seconds) {
    return Change(node, position, seconds, &Node::Position, &Node::SetPosition);
}

Tween Tweens::MoveLocal(Node& node, Vec3 position, float seconds) {
    return Change(node, position, seconds, &Node::LocalPosition, &Node::SetLocalPosition);
}

Tween Tweens::MoveLocalX(Node& node, float x, float seconds) {
    return MoveAlongAxis(node, 0, x, seconds);
}

Tween Tweens::MoveLocalY(Node& node, float y, float seconds) {
    return MoveAlongAxis(node, 1, y, seconds);
}

Tween Tweens::MoveAnchored(Node& node, Vec2 position, float seconds) {
    return Change(*node.Require<Rect>(), position, seconds, &Rect::AnchoredPosition, &Rect::SetAnchoredPosition);
}

Tween Tweens::Scale(Node& node, Vec3 scale, float seconds) {
    return Change(node, scale, seconds, &Node::LocalScale, &Node::SetLocalScale);
}

Tween Tweens::Rotate(Node& node, Vec3 angles, float seconds) {
    return Turn(node, angles, seconds, &Node::EulerAngles, &Node::SetEulerAngles);
}

Tween Tweens::RotateLocal(Node& node, Vec3 angles, float seconds) {
    return Turn(node, angles, seconds, &Node::LocalEulerAngles, &Node::SetLocalEulerAngles);
}

Tween Tweens::Path(Node& node, std::vector<Vec3> points, float seconds) {
    return Start(node, seconds, [points = std::move(points), &node](bool relative) -> Apply {
        std::vector<Vec3> route{node.Position()};
        // Relative points are all offsets from the start, not from one another: from x = 1,
        // offsets of 2 and 4 lead to 3 and then 5.
        for (const Vec3& point : points) route.push_back(relative ? node.Position() + point : point);
        return [route, &node](float share) { node.SetPosition(PointAlong(route, share)); };
    });
}

Tween Tweens::Jump(Node& node, Vec3 position, float height, int hops, float seconds) {
    const auto begin = [=, &node](bool relative) -> Apply {
        const Vec3 from = node.Position();
        const Vec3 to = relative ? from + position : position;
        return [=, &node](float share) {
            const float hop = glm::fract(share * static_cast<float>(hops));
            // The parabola is 0 at both ends of a hop and peaks at `height` halfway. With 2 hops,
            // a share of 0.25 gives hop 0.5 and the full height, and a share of 0.5 is back on the
            // line.
            node.SetPosition(Blend(from, to, share) + kUp * (4 * height * hop * (1 - hop)));
        };
    };
    return Start(node, seconds, begin).Eased(Ease::Linear);
}

Tween Tweens::Fade(Graphic& graphic, float opacity, float seconds) {
    return Change(graphic, opacity, seconds, &Graphic::Opacity, &Graphic::SetOpacity);
}

Tween Tweens::Tint(Graphic& graphic, Color color, float seconds) {
    const auto get = [](Graphic& tinted) { return ToVec4(tinted.GetColor()); };
    const auto set = [](Graphic& tinted, Vec4 value) { tinted.SetColor({value.r, value.g, value.b, value.a}); };
    return Change(graphic, ToVec4(color), seconds, get, set);
}

Tween Tweens::Reveal(Text& label, std::string text, float seconds) {
    const auto begin = [text = std::move(text), label = Handle<Text>(&label)](bool) -> Apply {
        if (label) label->SetText(text);
        // Counted after SetText, so the count belongs to the new text. Of 20 characters, a share
        // of 0.33 shows 7.
        return [=, count = label ? label->CharacterCount() : 0](float share) {
            if (label) label->SetVisibleCharacters(share >= 1 ? -1 : static_cast<int>(std::lround(share * count)));
        };
    };
    return Start(*label.GetNode(), seconds, begin).Eased(Ease::Linear);
}

Tween Tweens::Value(Node& target, float from, float to, float seconds, std::function<void(float)> apply) {
    return Start(target, seconds, [=](bool relative) -> Apply {
        // Nothing is read from the target here: `from` is given, and a relative tween from 2 to 3
        // ends at 5.
        return [=](float share) { apply(Blend(from, relative ? from + to : to, share)); };
    });
}

Tween Tweens::Sequence(Node& target) {
    // Without a `begin`, showing a share seeks the steps instead. The length starts at 0 and grows
    // with each step, so the steps must be added before the next Update, which would otherwise end
    // the sequence. Linear easing lets the steps run at their own pace.
    return Start(target, 0, nullptr).Eased(Ease::Linear);
}

void Tweens::Complete(const Node& target) {
    // TweensOf returns its own list, so a completion may start new tweens during the loop.
    std::ranges::for_each(TweensOf(target), &Tween::Complete);
}

void Tweens::Kill(const Node& target) {
    std::ranges::for_each(TweensOf(target), &Tween::Kill);
}

void Tweens::Pause(const Node& target) {
    std::ranges::for_each(TweensOf(target), &Tween::Pause);
}

void Tweens::Resume(const Node& target) {
    std::ranges::for_each(TweensOf(target), &Tween::Resume);
}

bool Tweens::IsTweening(const Node& target) {
    return !TweensOf(target).empty();
}

void Tweens::KillAll() {
    // Only marks them; the next Update removes them. The list stays unchanged, so a completion can
    // call this in the middle of an update.
    for (const auto& state : running) state->killed = true;
}

void Tweens::Update(float gameSeconds) {
    // Tweens started by a completion wait for the next frame.
    const auto snapshot = running;
    for (const auto& state : snapshot) {
        if (!state->IsAlive() || state->inSequence || state->paused || gameSeconds <= 0) continue;
        try {
            state->Seek(state->elapsed + gameSeconds);
        } catch (const std::exception& error) {
            // A tween that throws is killed alone, and the others still get their step this frame.
            state->killed = true;
            LogEscaped(error, "a tween");
        }
    }
    // Works on `running` rather than the snapshot, so tweens started during the loop stay listed.
    // A step dropped here lives on in its sequence.
    std::erase_if(running, [](const auto& state) { return !state->IsAlive() || state->inSequence; });
}

}  // namespace engine
