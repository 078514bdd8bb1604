#include "engine/render/gl/SpriteTextures.h"

#include <bit>
#include <utility>

#include "engine/base/Log.h"
#include "engine/platform/Preload.h"
#include "engine/platform/Resources.h"

namespace engine::gl {
namespace {

/// One page holds all of the game's sprites; a second would cost its memory again, and many more draw calls.
constexpr glm::ivec2 kPageSize{4096, 2560};
constexpr int kLargestPacked = 520;
constexpr unsigned kLargestRepeated = 128;
constexpr int kLevels = 3;
/// Cells start on this grid and have this margin, so that no mipmap level mixes two sprites.
constexpr int kGrid = 1 << (kLevels - 1);
constexpr int kAllLevels = 16;
/// Pictures too wide for the atlas are shown at their own size or larger, at least in a window of 1280 by 720, so
/// reductions would never be read: they would add a third to the memory of the offer pictures.
constexpr int kOwnSizeLevels = 1;
/// A sprite of more pixels than this is a backdrop. They take 5 MB or more each, and no battle shows one: those of the
/// menu are gone by the time a battle loads its scenery.
constexpr float kLargestKept = 800'000;
constexpr std::size_t kBackdropsKept = 3;

bool IsBackdrop(const Sprite* sprite) {
    return sprite && sprite->Size().x * sprite->Size().y > kLargestKept;
}

/// Lines repeat small pictures whose sides are powers of two.
bool MayRepeat(const Sprite& sprite) {
    const auto fits = [](unsigned side) { return side <= kLargestRepeated && std::has_single_bit(side); };
    return fits(sprite.Size().x) && fits(sprite.Size().y);
}

Picture Decode(const Sprite* sprite) {
    Picture picture({1, 1}, glm::u8vec4(255));
    if (sprite)
        Guarded("a sprite",
                [&] { picture = Picture::Read(Resources::Locate(Resources::kSprite, sprite->Path()).value()); });
    picture.Premultiply();
    return picture;
}

}  // namespace

SpriteTextures::SpriteTextures(const Device& device) : m_blendLevels(!device.IsSoftware()) {
    Packed(nullptr);
}

void SpriteTextures::PlanUploads(Preload& preload) {
    std::vector<const Sprite*> sprites;
    for (const std::string& path : Resources::List(Resources::kSprite)) sprites.push_back(Sprite::Load(path).get());
    // From the tallest down, the shelves fill with little waste.
    std::ranges::stable_sort(sprites, std::greater(), [](const Sprite* sprite) { return sprite->Size().y; });
    for (const Sprite* sprite : sprites) {
        if (!IsBackdrop(sprite)) preload.Add(sprite->Path(), [this, sprite] { Packed(sprite); });
        if (MayRepeat(*sprite)) preload.Add(sprite->Path(), [this, sprite] { Tiling(sprite); });
    }
}

void SpriteTextures::DropOldBackdrops(bool sceneChanged) {
    // The last picture of a scene and the first of the next say what to keep.
    const bool onlyShown = std::exchange(m_sceneChanged, sceneChanged) || sceneChanged;
    const std::size_t kept = onlyShown ? m_backdropsShown.size() : std::max(kBackdropsKept, m_backdropsShown.size());
    while (m_backdrops.size() > kept) m_backdrops.pop_back();
    m_backdropsShown.clear();
}

const Region& SpriteTextures::ShowBackdrop(const Sprite* sprite) {
    m_backdropsShown.insert(sprite);
    const auto kept = std::ranges::find(m_backdrops, sprite, &Backdrop::sprite);
    if (kept == m_backdrops.end()) {
        // Those of the scene before go first, unless this picture has shown them already.
        if (m_sceneChanged)
            std::erase_if(m_backdrops, [&](const Backdrop& old) { return !m_backdropsShown.contains(old.sprite); });
        Backdrop& added = m_backdrops.emplace_front(Backdrop{sprite, Upload(Decode(sprite), kLevels, false)});
        added.region.texture = &added.texture;
    } else {
        m_backdrops.splice(m_backdrops.begin(), m_backdrops, kept);
    }
    return m_backdrops.front().region;
}

const Region& SpriteTextures::Packed(const Sprite* sprite) {
    if (IsBackdrop(sprite)) return ShowBackdrop(sprite);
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
    return {.texture = &m_singles.emplace_back(Upload(picture, repeat ? kAllLevels : kOwnSizeLevels, repeat))};
}

Texture SpriteTextures::Upload(const Picture& picture, int levels, bool repeat) const {
    Texture texture(picture.size, {.levels = levels, .blendLevels = m_blendLevels, .repeat = repeat});
    texture.Write(picture);
    return texture;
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
