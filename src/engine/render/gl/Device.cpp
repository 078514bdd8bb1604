/*
 * Wraps the OpenGL ES objects and calls that drawing needs. `Object` creates and deletes a handle,
 * `Buffer` and `VertexLayout` each own one, and `Device` sets the fixed state and issues the
 * draws. `Device` also remembers the state it sets, and `NoteWay` joins that with the program in
 * use to spot combinations not drawn before. State changed by calling OpenGL directly would
 * therefore escape that count.
 */
#include "engine/render/gl/Device.h"

#include <string_view>

#include <GLES3/gl3.h>

#include "engine/render/gl/Program.h"

namespace engine::gl {
namespace {

// The table follows the order of `Buffer::Use`; a new use needs its entry at the same place.
GLenum Target(Buffer::Use use) {
    constexpr GLenum kTargets[] = {GL_ARRAY_BUFFER, GL_ELEMENT_ARRAY_BUFFER, GL_UNIFORM_BUFFER};
    return kTargets[static_cast<int>(use)];
}

void Switch(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

}  // namespace

Object::Object(Kind kind) : m_kind(kind) {
    switch (kind) {
        case Kind::Buffer:
            glGenBuffers(1, &m_id);
            break;
        case Kind::VertexArray:
            glGenVertexArrays(1, &m_id);
            break;
        case Kind::Texture:
            glGenTextures(1, &m_id);
            break;
        case Kind::Framebuffer:
            glGenFramebuffers(1, &m_id);
            break;
        case Kind::Renderbuffer:
            glGenRenderbuffers(1, &m_id);
            break;
        case Kind::Program:
            m_id = glCreateProgram();
            break;
    }
}

// An object that was moved from holds id 0, which the delete calls ignore.
Object::~Object() {
    switch (m_kind) {
        case Kind::Buffer:
            glDeleteBuffers(1, &m_id);
            break;
        case Kind::VertexArray:
            glDeleteVertexArrays(1, &m_id);
            break;
        case Kind::Texture:
            glDeleteTextures(1, &m_id);
            break;
        case Kind::Framebuffer:
            glDeleteFramebuffers(1, &m_id);
            break;
        case Kind::Renderbuffer:
            glDeleteRenderbuffers(1, &m_id);
            break;
        case Kind::Program:
            glDeleteProgram(m_id);
            break;
    }
}

// OpenGL records an index buffer in the vertex layout bound at that moment, so bind the right
// layout before binding or filling indices.
void Buffer::Bind() const {
    // The shaders have one uniform block, at binding 0.
    if (m_use == Use::Uniforms) glBindBufferBase(GL_UNIFORM_BUFFER, 0, m_object.Id());
    glBindBuffer(Target(m_use), m_object.Id());
}

// Replaces the whole store, so the size may change from one fill to the next. A buffer filled a
// second time is taken to change often, and the driver is told so from then on.
void Buffer::FillBytes(std::span<const std::byte> bytes) {
    Bind();
    glBufferData(Target(m_use), bytes.size(), bytes.data(), m_filled ? GL_STREAM_DRAW : GL_STATIC_DRAW);
    m_filled = true;
}

void VertexLayout::Bind() const {
    glBindVertexArray(m_object.Id());
}

// The layout records the vertex buffer bound now, so binding another one later does not disturb
// this attribute.
void VertexLayout::Feed(int location, Format format, std::size_t stride, std::size_t offset, bool perInstance) {
    struct Description {
        GLint count;
        GLenum type;
        GLboolean normalised;
    };
    // In the order of `Format`. Normalised bytes reach the shader as fractions, 255 as 1 for
    // unsigned and 127 as 1 for signed ones; the plain bytes keep their value, as joint numbers
    // must.
    constexpr Description kFormats[] = {{2, GL_FLOAT, false},         {3, GL_FLOAT, false},        {4, GL_FLOAT, false},
                                        {4, GL_UNSIGNED_BYTE, false}, {4, GL_UNSIGNED_BYTE, true}, {4, GL_BYTE, true}};
    const auto [count, type, normalised] = kFormats[static_cast<int>(format)];
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, normalised, stride, reinterpret_cast<const void*>(offset));
    glVertexAttribDivisor(location, perInstance);
}

// Needs a current context, without which there is no renderer name to read.
Device::Device() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    m_software = name.starts_with("llvmpipe") || name.starts_with("softpipe");
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);
    glDisable(GL_DITHER);
    // Rows of pixels are packed without padding: by default a row of 5 one-byte pixels would be
    // read as 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

// With `Depth::Test` a surface is hidden by nearer ones but leaves no depth itself. The depth mask
// also governs clearing: while it is off, `glClear` leaves the depth buffer alone.
void Device::SetState(Depth depth, bool blend, bool cullBackFaces) {
    Switch(GL_DEPTH_TEST, depth != Depth::Off);
    glDepthMask(depth == Depth::TestAndWrite);
    Switch(GL_BLEND, blend);
    Switch(GL_CULL_FACE, cullBackFaces);
    m_depth = depth;
    m_blend = blend;
    m_cull = cullBackFaces;
}

void Device::OffsetDepth(bool on) {
    m_offset = on;
    if (!on) return glDisable(GL_POLYGON_OFFSET_FILL);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(m_software ? 1.f : 2.f, 2);
}

void Device::Draw(std::size_t firstVertex, std::size_t vertexCount) {
    NoteWay();
    glDrawArrays(GL_TRIANGLES, firstVertex, vertexCount);
    ++m_drawCalls;
    m_triangles += vertexCount / 3;
}

// OpenGL wants the start in bytes, so index 6 becomes 24. Drawing 36 indices in 3 instances counts
// as one call and 36 / 3 * 3 = 36 triangles.
void Device::DrawIndexed(std::size_t firstIndex, std::size_t indexCount, std::size_t instances) {
    const auto* offset = reinterpret_cast<const void*>(firstIndex * sizeof(GLuint));
    NoteWay();
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, offset, instances);
    ++m_drawCalls;
    m_triangles += indexCount / 3 * instances;
}

// The state is the one recorded as it was set: asking the driver at every draw would make it wait.
void Device::NoteWay() {
    // `emplace` reports whether the combination was new, so the count rises once for each.
    if (m_ways.emplace(Program::InUse(), m_depth, m_blend, m_cull, m_offset).second) ++m_newWays;
}

}  // namespace engine::gl
