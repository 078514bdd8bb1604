#pragma once

namespace engine {

/// The work of drawing one picture, shadows and interface included.
struct FrameStats {
    int drawCalls = 0;
    int triangles = 0;
    /// Work that loading should have done: meshes copied to the driver, and draw calls in a way that the driver had
    /// not been shown, for which it compiles.
    int firstUses = 0;
    /// Glyphs rendered for text that no loading foresaw. Each takes about 15 microseconds.
    int glyphsRendered = 0;
};

}  // namespace engine
