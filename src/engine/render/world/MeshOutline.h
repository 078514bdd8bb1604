#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/Math.h"
#include "engine/ui/Box.h"

namespace engine {

class Camera;
struct Mesh;

/// The few vertices of a mesh that can lie outermost on a screen, however its bones pose it and wherever it is seen
/// from. The vertices that the same bones hold in the same shares move alike, by one blend of their bones' matrices,
/// which keeps whatever lies within their convex hull within it, as a camera does for what lies ahead of it. So of
/// each such set only the corners of its hull can lie outermost; and of those, only the ones in a ball that may reach
/// past what the others already cover need be weighed.
class MeshOutline {
public:
    /// The mesh must outlive it. `bones` is the number of its skin's bones; 0 for a rigid mesh.
    MeshOutline(const Mesh& mesh, std::size_t bones);

    /// The box round the vertices that lie ahead of the camera, in window pixels: posed by `bones` (from the mesh's
    /// space to the world, one for each bone of its skin) or, where there are none, moved by `rigid`. None where no
    /// vertex lies ahead.
    std::optional<Box> ScreenBox(std::span<const Mat4> bones, const Mat4& rigid, const Camera& camera) const;

    /// How many vertices can lie outermost where all lie ahead of the camera.
    std::size_t CornerCount() const { return m_corners.size(); }

private:
    /// Vertices that the same bones hold in the same shares.
    struct Set {
        glm::u8vec4 joints{0};
        Vec4 weights{0};
        /// All of them, for a pose that puts some corner behind the camera, where the others may show past it.
        std::vector<std::uint32_t> members;
        /// A ball round its corners, and the smaller ones that share them.
        Vec3 centre{0};
        float radius = 0;
        std::uint32_t firstBall = 0, ballCount = 0;
    };
    /// Corners of one set that lie close together, within a ball.
    struct Ball {
        Vec3 centre{0};
        float radius = 0;
        std::uint32_t firstCorner = 0, cornerCount = 0;
    };

    void AddBalls(std::span<Vec3> corners);

    const Mesh& m_mesh;
    bool m_isSkinned = false;
    std::vector<Set> m_sets;
    std::vector<Ball> m_balls;
    std::vector<Vec3> m_corners;  ///< Ball after ball.
};

}  // namespace engine
