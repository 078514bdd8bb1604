#pragma once

#include <cstddef>
#include <set>
#include <span>
#include <tuple>
#include <utility>

namespace engine::gl {

/// Owns one object of the graphics library. A context must be current for as long as it lives.
class Object {
public:
    enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

    explicit Object(Kind kind);
    Object(Object&& other) noexcept : m_kind(other.m_kind), m_id(std::exchange(other.m_id, 0)) {}
    Object& operator=(Object&& other) noexcept {
        std::swap(m_kind, other.m_kind);
        std::swap(m_id, other.m_id);
        return *this;
    }
    ~Object();

    unsigned Id() const { return m_id; }

private:
    Kind m_kind;
    unsigned m_id = 0;
};

/// Which texture unit each sampler of the shaders reads.
enum class Unit { Picture, Detail, SceneryShadows, MovingShadows, Noise, Editing };

/// The `location`s of the mesh shaders' inputs.
enum class Attribute { Position, Normal, Color, Lamp, Uv, Joints, Weights, Tint, Glow, Row0, Row1, Row2 };

/// How an attribute lies in memory.
enum class Format { Float2, Float3, Float4, Bytes, UnitBytes, SignedUnitBytes };

enum class Depth { Off, Test, TestAndWrite };

/// A buffer of vertices, indices or uniforms.
class Buffer {
public:
    enum class Use { Vertices, Indices, Uniforms };

    explicit Buffer(Use use) : m_use(use) {}

    /// Binds the buffer and replaces what it holds.
    template <class Range>
    void Fill(const Range& items) {
        FillBytes(std::as_bytes(std::span(items)));
    }
    void Bind() const;

private:
    void FillBytes(std::span<const std::byte> bytes);

    Object m_object{Object::Kind::Buffer};
    Use m_use;
    bool m_filled = false;
};

/// Remembers which buffers feed which attributes, and the index buffer.
class VertexLayout {
public:
    void Bind() const;
    /// Feeds an attribute from the bound vertex buffer. This layout must be bound.
    void Feed(int location, Format format, std::size_t stride, std::size_t offset, bool perInstance = false);
    void Feed(Attribute attribute, Format format, std::size_t stride, std::size_t offset, bool perInstance = false) {
        Feed(static_cast<int>(attribute), format, stride, offset, perInstance);
    }

private:
    Object m_object{Object::Kind::VertexArray};
};

/// Issues draw calls, and counts them.
class Device {
public:
    Device();

    /// Whether pixels are drawn by the processor, which rules out multisampling and wide filters.
    bool IsSoftware() const { return m_software; }

    /// Blending, when on, is for premultiplied colours.
    void SetState(Depth depth, bool blend, bool cullBackFaces);
    /// Pushes depths back, so that a surface does not speckle itself with its own shadow.
    void OffsetDepth(bool on);
    void Draw(std::size_t firstVertex, std::size_t vertexCount);
    /// Indices are 32-bit.
    void DrawIndexed(std::size_t firstIndex, std::size_t indexCount, std::size_t instances = 1);

    void ResetCounts() { m_drawCalls = m_triangles = 0; }
    int DrawCalls() const { return m_drawCalls; }
    int Triangles() const { return m_triangles; }
    /// Calls that drew in a way, of program and fixed state, that no call before them had used. The driver compiles
    /// for each such way, so loading should have shown it them all. This count is never reset.
    int NewWays() const { return m_newWays; }

private:
    /// Program, depth, blending, culling and depth offset.
    using Way = std::tuple<unsigned, Depth, bool, bool, bool>;

    void NoteWay();

    bool m_software = false;
    int m_drawCalls = 0;
    int m_triangles = 0;
    Depth m_depth = Depth::Off;
    bool m_blend = false;
    bool m_cull = false;
    bool m_offset = false;
    std::set<Way> m_ways;
    int m_newWays = 0;
};

}  // namespace engine::gl
