/*
 * Computes a tiling noise picture on the CPU and draws the sky as a single triangle with no vertex
 * attributes. The texture exists from construction, but `PaintNoise` fills it, and only on its
 * first call. `Draw` passes the view's rays and the atmosphere as uniforms, with single numbers
 * such as the cloud drift travelling in the alpha of colours.
 */
#include "engine/render/gl/Sky.h"

#include <array>
#include <utility>

#include <stb/stb_perlin.h>

#include "engine/render/images/Colors.h"

namespace engine::gl {
namespace {

constexpr int kNoiseSize = 256;
constexpr float kCloudDrift = 0.0012f;  ///< Widths of the noise each second.

/// Tiling noise round 0.5, from `cells` across the picture up through `octaves` doublings.
float Noise(Vec2 point, int cells, int octaves, float falloff) {
    // The noise wraps at `cells`, which must be a power of two for stb_perlin and stay within 256
    // after the last doubling: 4 cells with 6 octaves end at 128. The third coordinate gives each
    // octave its own slice.
    float sum = 0.5f;
    for (float weight = 0.5f; octaves-- > 0; weight *= falloff, cells *= 2) {
        const Vec2 place = point * static_cast<float>(cells);
        sum += weight * stb_perlin_noise3(place.x, place.y, 0.37f * static_cast<float>(cells), cells, cells, 0);
    }
    return sum;
}

/// Red is the thickness of clouds, blue their light, and green the grain of surfaces.
Picture NoisePicture() {
    Picture picture(glm::ivec2{kNoiseSize});
    for (int y = 0; y < kNoiseSize; ++y) {
        for (int x = 0; x < kNoiseSize; ++x) {
            const Vec2 point = Vec2(x, y) / static_cast<float>(kNoiseSize);
            const float cloud = Noise(point, 8, 4, 0.48f);
            // Compares the cloud with the noise about 3 texels further along y. Equal values give
            // 0.85; 0.04 more there gives 0.99.
            const float light = 0.85f + 3.5f * (Noise(point + Vec2(0, 0.012f), 8, 3, 0.48f) - cloud);
            // The octaves can add up to beyond 0..1, which would not fit a byte.
            const Vec3 channels = glm::clamp(Vec3(cloud, Noise(point, 4, 6, 0.92f), light), 0.f, 1.f);
            picture.At(x, y) = glm::u8vec4(channels * 255.f, 255);
        }
    }
    return picture;
}

}  // namespace

// Nine levels take 256 texels down to 1.
Sky::Sky(Device& device)
    : m_device(device),
      m_noise(glm::ivec2(kNoiseSize), {.levels = 9, .blendLevels = !device.IsSoftware(), .repeat = true}) {
    m_noise.Bind(Unit::Noise);
}

void Sky::PaintNoise() {
    if (std::exchange(m_noisePainted, true)) return;
    m_noise.Write(NoisePicture());
    m_noise.Bind(Unit::Noise);
}

void Sky::Draw(const View& view, const Atmosphere& atmosphere, float time) {
    const std::array rays{Vec4(view.forward, 0), Vec4(view.right * view.spread.x, 0), Vec4(view.up * view.spread.y, 0)};
    m_device.SetState(Depth::Test, false, false);
    m_program.Use();
    m_program.Set("rays", rays);
    // Dropping whole widths keeps the offset small, and is seamless as the noise tiles: 1000
    // seconds give 1.2, so 0.2.
    m_program.Set("zenith", Channels(atmosphere.zenith.WithAlpha(std::fmod(time * kCloudDrift, 1.f))));
    m_program.Set("horizon", Channels(atmosphere.horizon.WithAlpha(atmosphere.stars)));
    m_program.Set("sunGlow", Channels(atmosphere.sunColor.WithAlpha(1)) * atmosphere.sunGlow);
    m_program.Set("cloud", Channels(atmosphere.cloudColor.WithAlpha(atmosphere.clouds)));
    m_noVertices.Bind();
    m_device.Draw(0, 3);
}

}  // namespace engine::gl
