#pragma once

#include <array>
#include <deque>
#include <list>
#include <set>
#include <span>
#include <string>
#include <unordered_map>

#include <glm/vec4.hpp>

#include "engine/render/gl/Texture.h"
#include "engine/render/images/Sprite.h"
#include "engine/ui/DrawList.h"

namespace engine {
class Preload;
}

namespace engine::gl {

/// Where a picture lies in a texture.
struct Region {
    const Texture* texture = nullptr;
    glm::vec2 origin{0};
    glm::vec2 size{1};

    glm::vec2 At(glm::vec2 uv) const { return origin + size * uv; }
};

/// Uploads sprites when first asked for, premultiplied. All but the largest share atlas pages, with mipmaps, so
/// that a whole screen of them is a few draw calls. A sprite that cannot be decoded is logged and drawn white.
class SpriteTextures {
public:
    explicit SpriteTextures(const Device& device);

    /// Adds a step for every sprite but the backdrops, which fill a screen and are too large to keep them all. Each
    /// sprite for the atlas is given its place at once, and the page is cut to the height that they fill. Of a sprite
    /// that rests and is too large for the atlas, only the file's bytes are read.
    void PlanUploads(Preload& preload);
    /// Frees the backdrops and resting sprites that are out of sight. Call it before a picture of these canvases is
    /// drawn. As the scene changes, it keeps only those that the canvases show, before the new scene's first picture
    /// builds its scenery. While a scene lasts, it keeps the backdrops of the picture before and up to three in all,
    /// and every resting sprite that the scene has shown.
    void DropUnseen(bool sceneChanged, std::span<const DrawList> canvases);

    /// No sprite gives plain white.
    const Region& Packed(const Sprite* sprite);
    /// The sprite in a texture of its own that repeats.
    const Region& Tiling(const Sprite* sprite);
    /// Texels of the sprites in textures of their own, which the driver holds beside the pages.
    std::size_t TexelsApart() const;
    /// A texture of each kind: an atlas page, a large sprite's, and one that repeats.
    std::array<const Texture*, 3> Examples();

private:
    /// A row of a page that is filled from the left.
    struct Shelf {
        Texture* page;
        glm::ivec2 next;
        int height;
    };

    /// A sprite in a texture of its own that is uploaded when it is shown, and freed once out of sight.
    struct Shown {
        const Sprite* sprite;
        Texture texture;
        Region region;
    };
    struct ShownSet {
        std::size_t kept;                   ///< While the scene lasts, with those of the last picture.
        std::list<Shown> held;              ///< The one shown last comes first.
        std::set<const Sprite*> inPicture;  ///< Shown in this picture.
    };

    /// Places every sprite that an atlas page will hold, in this order, and cuts the page to the height they fill.
    void ReservePlaces(std::span<const Sprite* const> sprites);
    const Region& Show(ShownSet& set, const Sprite* sprite, int levels);
    Picture Decode(const Sprite* sprite);
    /// A resting sprite's file. Throws when it cannot be read.
    const std::string& Encoded(const Sprite* sprite);
    Texture Upload(const Picture& picture, int levels, bool repeat) const;
    Region Pack(const Sprite* sprite, const Picture& picture);
    Region StandAlone(const Picture& picture, bool repeat);
    Shelf& FindShelf(glm::ivec2 cell);

    bool m_blendLevels;
    std::deque<Texture> m_pages;
    std::deque<Texture> m_singles;
    ShownSet m_backdrops;
    ShownSet m_resting;
    std::unordered_map<const Sprite*, std::string> m_encoded;  ///< The files of resting sprites.
    std::vector<Shelf> m_shelves;
    int m_usedHeight = 0;                                      ///< Of the last page.
    std::unordered_map<const Sprite*, glm::ivec2> m_reserved;  ///< Corners on the first page.
    std::unordered_map<const Sprite*, Region> m_packed;
    std::unordered_map<const Sprite*, Region> m_tiling;
};

}  // namespace engine::gl
