/*
 * Turns the tracks of many clips into one numbered list of node properties, so that poses are
 * plain arrays. Bind gives each track its number and records the rest value; Sample then
 * overwrites those entries, Mix blends one pose into another, and Apply writes the result to the
 * nodes. The slot list and the rest pose grow together, so an index means the same property in
 * both. Poses and mask weights must cover every slot by the time Mix reads them, so take them
 * after the last Bind that adds one.
 */
#include "engine/animation/Rig.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

using Property = Track::Property;

Node* FindTarget(Node& root, const std::string& target) {
    return target.empty() ? &root : root.FindDescendant(target);
}

// A CanvasGroup wins over a Graphic here and in SetOpacity, so the value read at rest belongs to
// the component that is written later.
float OpacityOf(const Node& node) {
    if (const auto* group = node.Get<CanvasGroup>()) return group->Opacity();
    const auto* graphic = node.Get<Graphic>();
    return graphic ? graphic->Opacity() : 1;
}

void SetOpacity(const Node& node, float opacity) {
    if (auto* group = node.Get<CanvasGroup>()) return group->SetOpacity(opacity);
    if (auto* graphic = node.Get<Graphic>()) graphic->SetOpacity(opacity);
}

Vec4 Read(const Node& node, Property property) {
    switch (property) {
        case Property::Position:
            return {node.LocalPosition(), 1};
        case Property::Rotation:
        case Property::EulerAngles: {
            const Quat rotation = node.LocalRotation();
            return {rotation.x, rotation.y, rotation.z, rotation.w};
        }
        case Property::Scale:
            return {node.LocalScale(), 1};
        case Property::Opacity:
            return Vec4(OpacityOf(node));
        case Property::Active:
            return Vec4(node.IsActiveSelf());
    }
    return {};
}

void Write(Node& node, Property property, const Vec4& value) {
    switch (property) {
        case Property::Position:
            return node.SetLocalPosition(value);
        case Property::Rotation:
        case Property::EulerAngles:
            // The quaternion constructor takes w first, while a pose keeps it last.
            return node.SetLocalRotation({value.w, value.x, value.y, value.z});
        case Property::Scale:
            return node.SetLocalScale(value);
        case Property::Opacity:
            return SetOpacity(node, value.x);
        case Property::Active:
            // A blended value switches past the middle: 0.5 still hides the node, 0.51 shows it.
            return node.SetActive(value.x > 0.5f);
    }
}

// The walk starts at the node itself. An empty list matches nothing, which is why MaskWeights
// tests for an empty mask separately.
bool IsAtOrBelow(const Node* node, const std::vector<std::string>& names) {
    for (; node; node = node->Parent()) {
        if (std::ranges::find(names, node->Name()) != names.end()) return true;
    }
    return false;
}

}  // namespace

Rig::Binding Rig::Bind(Node& root, const Clip& clip) {
    Binding binding;
    for (const Track& track : clip.tracks) {
        // Euler tracks share the slot of rotation tracks, so clips of either kind can be mixed;
        // Sample converts their values.
        const Property property = track.property == Property::EulerAngles ? Property::Rotation : track.property;
        // A slot whose node handle has become null is passed over, so a node found later under the
        // same target gets a new slot.
        auto slot = std::ranges::find_if(
            m_slots, [&](const Slot& s) { return s.property == property && s.target == track.target && s.node; });
        if (slot == m_slots.end()) {
            Node* node = FindTarget(root, track.target);
            if (!node) {
                binding.push_back(-1);
                continue;
            }
            // The search ended at the end of the list, so this appends. Earlier bindings stay
            // valid, and the rest value pushed next gets the same index.
            slot = m_slots.insert(slot, {node, property, track.target});
            m_rest.push_back(Read(*node, property));
        }
        binding.push_back(static_cast<int>(slot - m_slots.begin()));
    }
    return binding;
}

std::vector<float> Rig::MaskWeights(const std::vector<std::string>& mask,
                                    const std::vector<std::string>& except) const {
    std::vector<float> weights;
    for (const Slot& slot : m_slots) {
        weights.push_back((mask.empty() || IsAtOrBelow(slot.node, mask)) && !IsAtOrBelow(slot.node, except));
    }
    return weights;
}

void Rig::Sample(const Clip& clip, const Binding& binding, float time, Pose& pose) {
    for (std::size_t i = 0; i < binding.size(); ++i) {
        if (binding[i] < 0) continue;
        // The binding is parallel to the clip's tracks, so it must come from binding this same
        // clip.
        Vec4 value = clip.tracks[i].Sample(time);
        if (clip.tracks[i].property == Property::EulerAngles) {
            const Quat rotation = Euler(value);
            value = {rotation.x, rotation.y, rotation.z, rotation.w};
        }
        pose[binding[i]] = value;
    }
}

void Rig::Mix(Pose& pose, const Pose& target, float weight, const std::vector<float>* mask) const {
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        const float share = mask ? weight * (*mask)[i] : weight;
        if (share <= 0) continue;
        if (share >= 1) {
            pose[i] = target[i];
        } else if (m_slots[i].property == Property::Rotation) {
            // A quaternion and its negative are the same rotation. Flipping the target when the
            // dot product is negative takes the shorter way round, and normalizing restores the
            // unit length that mixing loses.
            pose[i] =
                glm::normalize(glm::mix(pose[i], glm::dot(pose[i], target[i]) < 0 ? -target[i] : target[i], share));
        } else {
            // With a weight of 0.5 and a mask share of 0.5, a value goes a quarter of the way:
            // from 2 to 6 it reaches 3.
            pose[i] += (target[i] - pose[i]) * share;
        }
    }
}

void Rig::Apply(const Pose& pose) const {
    // A hook that runs from here may bind more properties, or start the rig afresh.
    for (std::size_t i = 0; i < pose.size() && i < m_slots.size(); ++i) {
        if (Node* node = m_slots[i].node) Write(*node, m_slots[i].property, pose[i]);
    }
}

}  // namespace engine
