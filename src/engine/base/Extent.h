#pragma once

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

}  // namespace engine
