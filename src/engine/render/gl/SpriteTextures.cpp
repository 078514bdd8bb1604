#include "engine/render/gl/SpriteTextures.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <span>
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

bool FitsPage(glm::ivec2 size) {
    return std::max(size.x, size.y) <= kLargestPacked;
}

/// An offer's picture takes 600 KB decoded and about 120 KB as its file, and a scene shows few of them, seldom: it is
/// decoded when first shown in a scene, which takes a few milliseconds, and freed as the scene changes.
bool Rests(const Sprite* sprite) {
    return sprite && sprite->Rests() && !IsBackdrop(sprite) && !FitsPage(glm::ivec2(sprite->Size()));
}

/// Lines repeat small pictures whose sides are powers of two.
bool MayRepeat(const Sprite& sprite) {
    const auto fits = [](unsigned side) { return side <= kLargestRepeated && std::has_single_bit(side); };
    return fits(sprite.Size().x) && fits(sprite.Size().y);
}

/// The room a picture takes on a page: its margins, on the grid.
glm::ivec2 Cell(glm::ivec2 size) {
    return (size + 3 * kGrid - 1) / kGrid * kGrid;
}

}  // namespace

SpriteTextures::SpriteTextures(const Device& device)
    : m_blendLevels(!device.IsSoftware()),
      m_backdrops{.kept = kBackdropsKept},
      m_resting{.kept = std::numeric_limits<std::size_t>::max()} {
    Packed(nullptr);
}

Picture SpriteTextures::Decode(const Sprite* sprite) {
    Picture picture({1, 1}, glm::u8vec4(255));
    if (sprite) {
        Guarded("a sprite", [&] {
            if (!Rests(sprite))
                return void(picture = Picture::Read(Resources::Locate(Resources::kSprite, sprite->Path()).value()));
            picture = Picture::Decode(Encoded(sprite), sprite->File());
        });
    }
    picture.Premultiply();
    return picture;
}

const std::string& SpriteTextures::Encoded(const Sprite* sprite) {
    // Read once, so that showing it again reads no file, in a battle too.
    std::string& bytes = m_encoded[sprite];
    if (bytes.empty()) bytes = Resources::Read(Resources::kSprite, sprite->Path()).value();
    return bytes;
}

void SpriteTextures::PlanUploads(Preload& preload) {
    std::vector<const Sprite*> sprites;
    for (const std::string& path : Resources::List(Resources::kSprite)) sprites.push_back(Sprite::Load(path).get());
    // From the tallest down, the shelves fill with little waste.
    std::ranges::stable_sort(sprites, std::greater(), [](const Sprite* sprite) { return sprite->Size().y; });
    ReservePlaces(sprites);
    for (const Sprite* sprite : sprites) {
        if (Rests(sprite))
            preload.Add(sprite->Path(), [this, sprite] { Encoded(sprite); });
        else if (!IsBackdrop(sprite))
            preload.Add(sprite->Path(), [this, sprite] { Packed(sprite); });
        if (MayRepeat(*sprite)) preload.Add(sprite->Path(), [this, sprite] { Tiling(sprite); });
    }
}

void SpriteTextures::ReservePlaces(std::span<const Sprite* const> sprites) {
    // Pages are in memory whole, however little of them is filled, so the only page is cut to what it will hold.
    if (m_pages.size() != 1) return;
    Texture& page = m_pages.front();
    std::erase_if(m_packed, [&](const auto& packed) { return packed.second.texture == &page; });
    m_shelves.clear();
    m_usedHeight = 0;
    const auto reserve = [&](const Sprite* sprite, glm::ivec2 size) {
        const glm::ivec2 cell = Cell(size);
        Shelf& shelf = FindShelf(cell);
        m_reserved[sprite] = shelf.next;
        shelf.next.x += cell.x;
    };
    reserve(nullptr, Decode(nullptr).size);
    for (const Sprite* sprite : sprites) {
        const glm::ivec2 size(sprite->Size());
        if (!IsBackdrop(sprite) && FitsPage(size)) reserve(sprite, size);
    }
    if (m_pages.size() != 1) {
        // More than a page: each is packed as it comes.
        m_reserved.clear();
        while (m_pages.size() > 1) m_pages.pop_back();
        m_shelves.clear();
        m_usedHeight = 0;
    } else {
        // The old page goes before the new one is made, so that the two are never held at once; the new one takes its
        // place, so that whoever holds the page still holds it.
        { const Texture old = std::move(page); }
        page = Texture({kPageSize.x, m_usedHeight}, {.levels = kLevels, .blendLevels = m_blendLevels});
    }
    Packed(nullptr);
}

void SpriteTextures::DropUnseen(bool sceneChanged, std::span<const DrawList> canvases) {
    std::set<const Sprite*> shown;
    if (sceneChanged)
        for (const DrawList& canvas : canvases)
            for (const UiBatch& batch : canvas.batches) shown.insert(batch.sprite);
    for (ShownSet* set : {&m_backdrops, &m_resting}) {
        if (sceneChanged) {
            std::erase_if(set->held, [&](const Shown& old) { return !shown.contains(old.sprite); });
        } else {
            // Those shown in the last picture come first.
            const std::size_t kept = std::max(set->kept, set->inPicture.size());
            while (set->held.size() > kept) set->held.pop_back();
        }
        set->inPicture.clear();
    }
}

const Region& SpriteTextures::Show(ShownSet& set, const Sprite* sprite, int levels) {
    set.inPicture.insert(sprite);
    const auto kept = std::ranges::find(set.held, sprite, &Shown::sprite);
    if (kept == set.held.end()) {
        Shown& added = set.held.emplace_front(Shown{sprite, Upload(Decode(sprite), levels, false)});
        added.region.texture = &added.texture;
    } else {
        set.held.splice(set.held.begin(), set.held, kept);
    }
    return set.held.front().region;
}

const Region& SpriteTextures::Packed(const Sprite* sprite) {
    if (IsBackdrop(sprite)) return Show(m_backdrops, sprite, kLevels);
    if (Rests(sprite)) return Show(m_resting, sprite, kOwnSizeLevels);
    Region& region = m_packed[sprite];
    if (!region.texture) {
        const Picture picture = Decode(sprite);
        region = FitsPage(picture.size) ? Pack(sprite, picture) : StandAlone(picture, false);
    }
    return region;
}

const Region& SpriteTextures::Tiling(const Sprite* sprite) {
    Region& region = m_tiling[sprite];
    if (!region.texture) region = StandAlone(Decode(sprite), true);
    return region;
}

std::size_t SpriteTextures::TexelsApart() const {
    const auto texels = [](const Texture& texture) { return std::size_t(texture.Size().x) * texture.Size().y; };
    std::size_t sum = 0;
    for (const Texture& single : m_singles) sum += texels(single);
    for (const ShownSet* set : {&m_backdrops, &m_resting})
        for (const Shown& shown : set->held) sum += texels(shown.texture);
    return sum;
}

std::array<const Texture*, 3> SpriteTextures::Examples() {
    // To the driver it matters whether the sides are powers of two, as those of a repeating sprite are.
    return {&m_pages.front(), StandAlone(Picture({12, 12}), false).texture,
            StandAlone(Picture({16, 16}), true).texture};
}

Region SpriteTextures::Pack(const Sprite* sprite, const Picture& picture) {
    const glm::ivec2 cell = Cell(picture.size);
    Texture* page = nullptr;
    glm::ivec2 corner;
    // A picture that failed to decode is smaller than its place. Places are reserved on the first page only.
    if (const auto reserved = m_reserved.find(sprite); reserved != m_reserved.end()) {
        page = &m_pages.front();
        corner = reserved->second;
    } else {
        Shelf& shelf = FindShelf(cell);
        page = shelf.page;
        corner = shelf.next;
        shelf.next.x += cell.x;
    }
    page->Write(picture.Padded(kGrid, cell), corner);
    const glm::vec2 pageSize(page->Size());
    return {page, glm::vec2(corner + kGrid) / pageSize, glm::vec2(picture.size) / pageSize};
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
    if (m_pages.empty() || m_usedHeight + cell.y > m_pages.back().Size().y) {
        m_pages.emplace_back(kPageSize, Texture::Options{.levels = kLevels, .blendLevels = m_blendLevels});
        m_usedHeight = 0;
    }
    m_shelves.push_back({&m_pages.back(), {0, m_usedHeight}, cell.y});
    m_usedHeight += cell.y;
    return m_shelves.back();
}

}  // namespace engine::gl
