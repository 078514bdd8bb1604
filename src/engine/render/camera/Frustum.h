#pragma once

#include <array>
#include <limits>

#include <glm/glm.hpp>

#include "engine/base/Extent.h"

namespace engine {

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
