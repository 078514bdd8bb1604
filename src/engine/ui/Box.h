#pragma once

#include <glm/common.hpp>
#include <glm/vec2.hpp>

namespace engine {

/// An upright rectangle, y up.
struct Box {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    glm::vec2 Size() const { return max - min; }
    glm::vec2 Center() const { return (min + max) * 0.5f; }
    /// The point at a share of the width and height.
    glm::vec2 At(glm::vec2 share) const { return min + Size() * share; }
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Box& b) const {
        return min.x < b.max.x && b.min.x < max.x && min.y < b.max.y && b.min.y < max.y;
    }
    Box Intersection(const Box& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Box Including(glm::vec2 point) const { return {glm::min(min, point), glm::max(max, point)}; }
};

/// Distances in from the four sides. In JSON: one number, [horizontal, vertical] or [left, bottom, right, top].
struct Insets {
    glm::vec2 low{0.0f};   ///< Left and bottom.
    glm::vec2 high{0.0f};  ///< Right and top.

    glm::vec2 Total() const { return low + high; }
    Box Inside(const Box& box) const { return {box.min + low, box.max - high}; }
};

}  // namespace engine
