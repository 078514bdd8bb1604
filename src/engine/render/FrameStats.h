#pragma once

namespace engine {

/// The work of drawing one picture, shadows and interface included.
struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
};

}  // namespace engine
