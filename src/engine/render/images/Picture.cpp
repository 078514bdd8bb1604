/*
 * Moves pictures between files and memory with stb_image, and does the pixel arithmetic that
 * textures need. `Read` and `Decode` both end in `Taken`, which turns a failure into an Error or
 * copies the pixels and frees the decoder's buffer.
 */
#include "engine/render/images/Picture.h"

#include <algorithm>
#include <cstring>

#include <fmt/format.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#include <glm/glm.hpp>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr int kChannels = 4;

// Call it right after the failure, as the reason given is that of the decoder's latest one.
Error Unreadable(const std::filesystem::path& file) {
    return Error(fmt::format("{}: cannot read the picture ({})", file.string(), stbi_failure_reason()));
}

/// Takes over what the decoder gave.
Picture Taken(stbi_uc* decoded, glm::ivec2 size, const std::filesystem::path& file) {
    // This check comes first because a failed decode may leave `size` unset.
    if (!decoded) throw Unreadable(file);
    Picture picture(size);
    std::memcpy(&picture.pixels[0].x, decoded, picture.pixels.size() * kChannels);
    stbi_image_free(decoded);
    return picture;
}

}  // namespace

Picture Picture::Read(const std::filesystem::path& file) {
    glm::ivec2 size;
    stbi_uc* decoded = stbi_load(file.c_str(), &size.x, &size.y, nullptr, kChannels);
    return Taken(decoded, size, file);
}

Picture Picture::Decode(std::string_view bytes, const std::filesystem::path& file) {
    glm::ivec2 size;
    const auto* start = reinterpret_cast<const stbi_uc*>(bytes.data());
    stbi_uc* decoded =
        stbi_load_from_memory(start, static_cast<int>(bytes.size()), &size.x, &size.y, nullptr, kChannels);
    return Taken(decoded, size, file);
}

glm::ivec2 Picture::ReadSize(const std::filesystem::path& file) {
    glm::ivec2 size;
    if (!stbi_info(file.c_str(), &size.x, &size.y, nullptr)) throw Unreadable(file);
    return size;
}

void Picture::WritePng(const std::filesystem::path& file) const {
    if (!stbi_write_png(file.c_str(), size.x, size.y, kChannels, pixels.data(), size.x * kChannels)) {
        throw Error(fmt::format("{}: cannot write the picture", file.string()));
    }
}

void Picture::Premultiply() {
    for (glm::u8vec4& pixel : pixels) {
        if (pixel.a == 255) continue;
        // Adding 127 rounds to the nearest value: 201 at alpha 128 is 25728 / 255 = 100.9, and
        // gives 101.
        pixel.r = (pixel.r * pixel.a + 127) / 255;
        pixel.g = (pixel.g * pixel.a + 127) / 255;
        pixel.b = (pixel.b * pixel.a + 127) / 255;
    }
}

// Averages blocks of 2 by 2 and rounds halves up: 10, 10, 11 and 11 give (42 + 2) / 4 = 11. A side
// of 5 becomes 2 and its last column is left out, while a side of 1 stays 1 and its pixels count
// twice.
Picture Picture::Halved() const {
    Picture half(glm::max(size / 2, 1));
    for (int y = 0; y < half.size.y; ++y) {
        const int below = std::min(2 * y + 1, size.y - 1);
        for (int x = 0; x < half.size.x; ++x) {
            const int right = std::min(2 * x + 1, size.x - 1);
            const glm::ivec4 sum = glm::ivec4(At(2 * x, 2 * y)) + glm::ivec4(At(right, 2 * y)) +
                                   glm::ivec4(At(2 * x, below)) + glm::ivec4(At(right, below));
            half.At(x, y) = (sum + 2) / 4;
        }
    }
    return half;
}

Picture Picture::Padded(int margin, glm::ivec2 paddedSize) const {
    Picture padded(paddedSize);
    for (int y = 0; y < paddedSize.y; ++y) {
        // With a margin of 2 and 4 rows, rows 0 to 2 of the copy all take row 0, and row 6 onwards
        // takes row 3. The source needs at least one pixel.
        const int row = std::clamp(y - margin, 0, size.y - 1);
        for (int x = 0; x < paddedSize.x; ++x) padded.At(x, y) = At(std::clamp(x - margin, 0, size.x - 1), row);
    }
    return padded;
}

}  // namespace engine
