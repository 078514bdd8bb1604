#pragma once

// A triangle faces a view when the dot product of its plane and the viewpoint is positive. Leaving out the others
// before they are drawn halves the work on vertices, which a software renderer does on one thread.

#include "engine/render/camera/View.h"

namespace engine {

/// The corners run clockwise as seen from the front.
inline glm::vec4 PlaneThrough(glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    const glm::vec3 normal = glm::cross(b - a, c - a);
    return {normal, -glm::dot(normal, a)};
}

/// The eye, which without perspective is infinitely far away.
inline glm::vec4 Viewpoint(const View& view) {
    return view.HasPerspective() ? glm::vec4(view.eye, 1) : glm::vec4(-view.forward, 0);
}

}  // namespace engine
