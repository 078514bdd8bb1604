#include "engine/render/gl/SpriteTextures.h"

#include "engine/base/Log.h"

namespace engine::gl {
namespace {

constexpr glm::ivec2 kPageSize{4096, 2048};
constexpr int kLargestPacked = 520;
constexpr int kLevels = 3;
/// Cells start on this grid and have this margin, so that no mipmap level mixes two sprites.
constexpr int kGrid = 1 << (kLevels - 1);
constexpr int kAllLevels = 16;

Picture Decode(const Sprite* sprite) {
    Picture picture({1, 1}, glm::u8vec4(255));
    if (sprite) Guarded("a sprite", [&] { picture = Picture::Read(sprite->File()); });
    picture.Premultiply();
    return picture;
}

}  // namespace

SpriteTextures::SpriteTextures(const Device& device) : m_blendLevels(!device.IsSoftware()) {
    Packed(nullptr);
}

const Region& SpriteTextures::Packed(const Sprite* sprite) {
    Region& region = m_packed[sprite];
    if (!region.texture) {
        const Picture picture = Decode(sprite);
        region =
            std::max(picture.size.x, picture.size.y) <= kLargestPacked ? Pack(picture) : StandAlone(picture, false);
    }
    return region;
}

const Region& SpriteTextures::Tiling(const Sprite* sprite) {
    Region& region = m_tiling[sprite];
    if (!region.texture) region = StandAlone(Decode(sprite), true);
    return region;
}

std::array<const Texture*, 3> SpriteTextures::Examples() {
    // To the driver it matters whether the sides are powers of two, as those of a repeating sprite are.
    return {&m_pages.front(), StandAlone(Picture({12, 12}), false).texture,
            StandAlone(Picture({16, 16}), true).texture};
}

Region SpriteTextures::Pack(const Picture& picture) {
    const glm::ivec2 cell = (picture.size + 3 * kGrid - 1) / kGrid * kGrid;
    Shelf& shelf = FindShelf(cell);
    const glm::ivec2 corner = shelf.next;
    shelf.next.x += cell.x;
    shelf.page->Write(picture.Padded(kGrid, cell), corner);
    return {shelf.page, glm::vec2(corner + kGrid) / glm::vec2(kPageSize),
            glm::vec2(picture.size) / glm::vec2(kPageSize)};
}

Region SpriteTextures::StandAlone(const Picture& picture, bool repeat) {
    const Texture::Options options{
        .levels = repeat ? kAllLevels : kLevels, .blendLevels = m_blendLevels, .repeat = repeat};
    Texture& texture = m_singles.emplace_back(picture.size, options);
    texture.Write(picture);
    return {.texture = &texture};
}

SpriteTextures::Shelf& SpriteTextures::FindShelf(glm::ivec2 cell) {
    for (Shelf& shelf : m_shelves) {
        const bool snug = cell.y <= shelf.height && shelf.height <= 2 * cell.y;
        if (snug && shelf.next.x + cell.x <= kPageSize.x) return shelf;
    }
    if (m_pages.empty() || m_usedHeight + cell.y > kPageSize.y) {
        m_pages.emplace_back(kPageSize, Texture::Options{.levels = kLevels, .blendLevels = m_blendLevels});
        m_usedHeight = 0;
    }
    m_shelves.push_back({&m_pages.back(), {0, m_usedHeight}, cell.y});
    m_usedHeight += cell.y;
    return m_shelves.back();
}

}  // namespace engine::gl
