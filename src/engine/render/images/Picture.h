#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include <glm/ext/vector_uint4_sized.hpp>
#include <glm/vec2.hpp>

namespace engine {

/// Pixels in memory: 8-bit RGBA, top row first.
struct Picture {
    Picture() = default;
    explicit Picture(glm::ivec2 size, glm::u8vec4 fill = {}) : size(size), pixels(size.x * size.y, fill) {}

    /// Throws Error, naming the file, when it is missing or not a picture.
    static Picture Read(const std::filesystem::path& file);
    /// As `Read`, from the bytes of a file of that name.
    static Picture Decode(std::string_view bytes, const std::filesystem::path& file);
    /// As `Read`, but looks only at the file's header.
    static glm::ivec2 ReadSize(const std::filesystem::path& file);
    /// Throws Error, naming the file, when it cannot be written.
    void WritePng(const std::filesystem::path& file) const;

    /// Multiplies each pixel's colour by its alpha, so that filtering leaves no dark or pale fringes.
    void Premultiply();
    /// The next mipmap level.
    Picture Halved() const;
    /// A larger copy with this picture at (`margin`, `margin`) and its edge pixels repeated outwards.
    Picture Padded(int margin, glm::ivec2 paddedSize) const;

    glm::u8vec4& At(int x, int y) { return pixels[y * size.x + x]; }
    const glm::u8vec4& At(int x, int y) const { return pixels[y * size.x + x]; }

    glm::ivec2 size{0};
    std::vector<glm::u8vec4> pixels;
};

}  // namespace engine
