#pragma once

#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/animation/Clip.h"
#include "engine/base/Handle.h"

namespace engine {

class Node;

/// The animated properties of a node tree, as one flat list that clips can be sampled into and mixed over.
class Rig {
public:
    /// One value for each property that a bound clip moves.
    using Pose = std::vector<glm::vec4>;
    /// Per track of a clip, its place in a `Pose`; -1 where the tree has no such node.
    using Binding = std::vector<int>;

    /// Finds the clip's targets below `root`. A property seen for the first time rests at its present value.
    Binding Bind(Node& root, const Clip& clip);

    const Pose& RestPose() const { return m_rest; }
    /// Per property, 1 if its node is at or below one named in `mask` (or that is empty) and none in `except`; else 0.
    std::vector<float> MaskWeights(const std::vector<std::string>& mask, const std::vector<std::string>& except) const;

    /// Overwrites the properties that the clip moves.
    static void Sample(const Clip& clip, const Binding& binding, float time, Pose& pose);
    /// Moves `pose` towards `target` by `weight`, times each property's share of `mask` when there is one.
    void Mix(Pose& pose, const Pose& target, float weight, const std::vector<float>* mask = nullptr) const;
    /// Writes the pose to the nodes. Showing or hiding a node runs its hooks.
    void Apply(const Pose& pose) const;

private:
    struct Slot {
        Handle<Node> node;
        Track::Property property;
        std::string target;
    };

    std::vector<Slot> m_slots;
    Pose m_rest;
};

}  // namespace engine
