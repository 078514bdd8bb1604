#pragma once

#include <glm/glm.hpp>

namespace engine {

/// Where a picture is seen from: a camera, or the flat view of a canvas.
struct View {
    glm::mat4 worldToClip{1};
    glm::vec3 eye{0};
    glm::vec3 right{1, 0, 0};
    glm::vec3 up{0, 1, 0};
    glm::vec3 forward{0, 0, 1};
    /// Half the view's width and height one metre ahead; zero for a view without perspective.
    glm::vec2 spread{0};

    bool HasPerspective() const { return spread.y > 0; }
    /// Not of unit length.
    glm::vec3 TowardsEye(glm::vec3 point) const { return HasPerspective() ? eye - point : -forward; }
    float Depth(glm::vec3 point) const { return glm::dot(point - eye, forward); }
};

}  // namespace engine
