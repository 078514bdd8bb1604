#pragma once

#include "engine/render/images/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// Where a partly filled image starts from, or which way it goes round.
enum class Fill { None, Left, Right, Bottom, Top, Clockwise, Anticlockwise };

/// A sprite, sliced if it has borders; without one, a plain rectangle.
class Image : public Graphic {
public:
    static void Describe(ComponentType<Image>& type);

    const SpriteRef& GetSprite() const { return m_sprite; }
    void SetSprite(SpriteRef sprite) { Change(m_sprite, std::move(sprite)); }
    /// Shown in place of the sprite, until set to none.
    void SetOverrideSprite(SpriteRef sprite) { Change(m_override, std::move(sprite)); }
    const SpriteRef& ShownSprite() const { return m_override ? m_override : m_sprite; }
    /// Drawn first in the same place, at full strength whatever the image's own colour, whenever the image is drawn
    /// at all: the dark disc that keeps a dimmed control readable on bright ground.
    const SpriteRef& Underlay() const { return m_underlay; }
    /// Sizes the node's Rect to the shown sprite, if there is one.
    void SetNativeSize();

    Fill GetFill() const { return m_fill; }
    float FillAmount() const { return m_amount; }
    /// Clamped to 0..1.
    void SetFillAmount(float amount) { m_amount = amount > 0 ? Clamp01(amount) : 0; }

    void SetGrey(bool grey) { m_grey = grey; }

    void Draw(MeshWriter& mesh, const Box& box) const override;

private:
    void OnCreate() override;
    static void Change(SpriteRef& held, SpriteRef sprite) {
        if (held == sprite) return;
        held = std::move(sprite);
        NoteContentChange();
    }

    Box FilledShare() const;

    SpriteRef m_sprite;
    SpriteRef m_override;
    SpriteRef m_underlay;
    Fill m_fill = Fill::None;
    float m_amount = 1;
    float m_startAngle = 0;  ///< Degrees clockwise from the top.
    float m_borderScale = 1;
    bool m_keepAspect = false;
    bool m_nativeSize = false;
    bool m_grey = false;
    bool m_additive = false;
};

}  // namespace engine
