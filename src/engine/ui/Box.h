#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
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
    /// The smallest box round both.
    Box Including(const Box& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    /// Whether the other lies wholly within it.
    bool Encloses(const Box& other) const { return Contains(other.min) && Contains(other.max); }

    /// None for a box turned inside out.
    float Area() const {
        const glm::vec2 size = glm::max(Size(), glm::vec2(0));
        return size.x * size.y;
    }
    /// Larger by `by` on every side; smaller for a negative one.
    Box Grown(glm::vec2 by) const { return {min - by, max + by}; }
    Box Grown(float by) const { return Grown(glm::vec2(by)); }
    Box Shifted(glm::vec2 by) const { return {min + by, max + by}; }

    /// How much of it the other covers. Boxes that share less than `kTouch` across either way, as boxes laid side by
    /// side may to the rounding of a sum, only touch and share nothing.
    float SharedArea(const Box& other) const {
        const glm::vec2 size = Intersection(other).Size();
        return size.x > kTouch && size.y > kTouch ? size.x * size.y : 0;
    }
    /// The shortest way between the two; none where they meet.
    float DistanceTo(const Box& other) const {
        return glm::length(glm::max(glm::vec2(0), glm::max(min - other.max, other.min - max)));
    }

    static constexpr float kTouch = 0.01f;
};

/// Distances in from the four sides. In JSON: one number, [horizontal, vertical] or [left, bottom, right, top].
struct Insets {
    glm::vec2 low{0.0f};   ///< Left and bottom.
    glm::vec2 high{0.0f};  ///< Right and top.

    glm::vec2 Total() const { return low + high; }
    Box Inside(const Box& box) const { return {box.min + low, box.max - high}; }
};

}  // namespace engine
