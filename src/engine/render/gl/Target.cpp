/*
 * Draws into an offscreen framebuffer, then copies the result to the window or into memory. With
 * multisampling, drawing goes straight into the picture, and `Resolve` reduces it to one sample a
 * pixel in the spare texture. Without it, `BeginSolids` sends the solids to the spare framebuffer
 * and `EndSolids` filters them into the picture, so that pair must come before whatever is drawn
 * over the solids.
 */
#include "engine/render/gl/Target.h"

#include <algorithm>

#include <GLES3/gl3.h>

#include "engine/base/Log.h"

namespace engine::gl {
namespace {

constexpr int kSamples = 4;

void Allocate(const Object& renderbuffer, GLenum format, glm::ivec2 size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
}

void Attach(GLenum attachment, const Object& renderbuffer) {
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer.Id());
}

void Blit(glm::ivec2 size) {
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

/// The corners of the part of the picture that a box can touch, and a pixel more.
std::pair<glm::ivec2, glm::ivec2> PixelsCovered(const Extent& box, const glm::mat4& worldToClip, glm::ivec2 size) {
    Extent covered;
    for (int i = 0; i < 8; ++i) {
        const glm::vec4 corner =
            worldToClip * glm::vec4(glm::mix(box.low, box.high, glm::bvec3(i & 1, i & 2, i & 4)), 1);
        // A corner behind the eye would be mirrored by the division below, so the whole picture is
        // taken instead.
        if (corner.w <= 0) return {{0, 0}, size};
        covered.Include(glm::clamp(glm::vec3(corner) / corner.w, -1.f, 1.f) * 0.5f + 0.5f);
    }
    // Truncation to whole pixels can eat into the 2: a high edge at 600.7 becomes 602, an
    // exclusive end that keeps pixel 600, where the box stops, and 601 beside it.
    return {glm::vec2(covered.low) * glm::vec2(size) - 2.f, glm::vec2(covered.high) * glm::vec2(size) + 2.f};
}

}  // namespace

Target::Target(Device& device, glm::ivec2 size)
    : m_device(device), m_size(size), m_samples(device.IsSoftware() ? 0 : kSamples), m_spareColor(size, {}) {
    Allocate(m_color, GL_RGBA8, size, m_samples);
    Allocate(m_depth, GL_DEPTH_COMPONENT24, size, m_samples);

    glBindFramebuffer(GL_FRAMEBUFFER, m_spare.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_spareColor.Id(), 0);
    if (m_samples == 0) {
        // Both framebuffers share one depth buffer, so what is drawn on the picture after the
        // filter can still be hidden by the solids.
        Attach(GL_DEPTH_ATTACHMENT, m_depth);
        m_smooth.emplace("smooth");
        m_smoothMarked = Program("smooth", {"MARKED"});
    }

    Bind();
    Attach(GL_COLOR_ATTACHMENT0, m_color);
    Attach(GL_DEPTH_ATTACHMENT, m_depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw Error("The graphics driver cannot draw a picture of this size");
    }
}

void Target::Bind() {
    glBindFramebuffer(GL_FRAMEBUFFER, m_picture.Id());
    glViewport(0, 0, m_size.x, m_size.y);
}

void Target::BeginSolids() {
    Bind();
    // The viewport that `Bind` has set stays as it is when the framebuffer changes.
    if (m_smooth) glBindFramebuffer(GL_FRAMEBUFFER, m_spare.Id());
}

void Target::EndSolids() {
    if (m_smooth) DrawSmoothed(*m_smooth);
}

void Target::SmoothMeshes(const Extent& extent, const glm::mat4& worldToClip) {
    if (!m_smoothMarked || extent.IsEmpty()) return;
    const auto [low, high] = PixelsCovered(extent, worldToClip, m_size);
    // Only what the filter reads needs copying.
    glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
    glEnable(GL_SCISSOR_TEST);
    // Only the drawing side moves: the blit reads from the picture, which must still be bound for
    // reading since the last `Bind`. The scissor limits this copy as well as the filter.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_spare.Id());
    Blit(m_size);
    DrawSmoothed(*m_smoothMarked);
    glDisable(GL_SCISSOR_TEST);
}

void Target::DrawSmoothed(const Program& filter) {
    Bind();
    m_device.SetState(Depth::Off, false, false);
    filter.Use();
    filter.Set("pixelSize", glm::vec4(1.0f / glm::vec2(m_size), 0, 0));
    m_spareColor.Bind(Unit::Picture);
    m_noVertices.Bind();
    m_device.Draw(0, 3);
}

void Target::ClearColor(glm::vec4 color) {
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Target::ClearDepth() {
    // `glClear` obeys the depth mask, so while depth writes are off it would clear nothing.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void Target::Resolve() {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_picture.Id());
    if (m_samples == 0) return;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_spare.Id());
    Blit(m_size);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_spare.Id());
}

void Target::CopyToWindow() {
    Resolve();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    Blit(m_size);
}

Picture Target::Capture() {
    Resolve();
    Picture picture(m_size);
    glReadPixels(0, 0, m_size.x, m_size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // OpenGL gives the bottom row first, but `Picture` holds the top row first. Of 5 rows, 0 and 4
    // swap, then 1 and 3, and row 2 stays.
    for (int y = 0; y < m_size.y / 2; ++y) {
        std::swap_ranges(&picture.At(0, y), &picture.At(0, y) + m_size.x, &picture.At(0, m_size.y - 1 - y));
    }
    for (glm::u8vec4& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

}  // namespace engine::gl
