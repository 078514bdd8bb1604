#pragma once

#include <array>
#include <limits>

#include <glm/glm.hpp>

namespace engine {

/// An axis-aligned box that starts empty and grows.
struct Extent {
    glm::vec3 low{std::numeric_limits<float>::max()};
    glm::vec3 high{std::numeric_limits<float>::lowest()};

    void Include(glm::vec3 point) { Include(Extent{point, point}); }
    void Include(const Extent& other) {
        low = glm::min(low, other.low);
        high = glm::max(high, other.high);
    }
    bool IsEmpty() const { return low.x > high.x; }
    glm::vec3 Center() const { return (low + high) * 0.5f; }
    glm::vec3 HalfSize() const { return (high - low) * 0.5f; }
    /// The box round this one once it is moved by `matrix`.
    Extent Transformed(const glm::mat4& matrix) const {
        const glm::vec3 center = matrix * glm::vec4(Center(), 1);
        const glm::mat3 spread(glm::abs(matrix[0]), glm::abs(matrix[1]), glm::abs(matrix[2]));
        return {center - spread * HalfSize(), center + spread * HalfSize()};
    }
};

/// The six planes round what a view can see.
class Frustum {
public:
    explicit Frustum(const glm::mat4& worldToClip) {
        const glm::mat4 rows = glm::transpose(worldToClip);
        for (int axis = 0; axis < 3; ++axis) {
            m_planes[2 * axis] = rows[3] + rows[axis];
            m_planes[2 * axis + 1] = rows[3] - rows[axis];
        }
    }

    /// May be true of a box just outside a corner; never false of one that is in view.
    bool Sees(const Extent& box) const {
        const glm::vec4 center(box.Center(), 1);
        const glm::vec3 half = box.HalfSize();
        for (const glm::vec4& plane : m_planes) {
            if (glm::dot(plane, center) + glm::dot(glm::abs(glm::vec3(plane)), half) < 0) return false;
        }
        return true;
    }

private:
    std::array<glm::vec4, 6> m_planes;
};

}  // namespace engine
