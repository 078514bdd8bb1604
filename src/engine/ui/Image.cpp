#include "engine/ui/Image.h"

#include "engine/scene/ComponentType.h"
#include "engine/ui/Rect.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/mesh/Shapes.h"

namespace engine {
namespace {

Box LargestInside(const Box& box, Vec2 shape) {
    const Vec2 room = box.Size() / shape;
    const Vec2 half = shape * std::min(room.x, room.y) / 2.f;
    return {box.Center() - half, box.Center() + half};
}

}  // namespace

void Image::Describe(ComponentType<Image>& type) {
    type.Inherit<Graphic>();
    type.Field("sprite", &Image::m_sprite);
    type.Field("underlay", &Image::m_underlay);
    type.Choice("fill", &Image::m_fill,
                {{"none", Fill::None},
                 {"left", Fill::Left},
                 {"right", Fill::Right},
                 {"bottom", Fill::Bottom},
                 {"top", Fill::Top},
                 {"clockwise", Fill::Clockwise},
                 {"anticlockwise", Fill::Anticlockwise}});
    type.Field("amount", &Image::SetFillAmount);
    type.Field("startAngle", &Image::m_startAngle);
    type.Field("borderScale", &Image::m_borderScale);
    type.Field("keepAspect", &Image::m_keepAspect);
    type.Field("nativeSize", &Image::m_nativeSize);
    type.Field("grey", &Image::m_grey);
    type.Field("additive", &Image::m_additive);
}

void Image::OnCreate() {
    if (m_nativeSize) SetNativeSize();
}

void Image::SetNativeSize() {
    if (ShownSprite()) GetNode()->Require<Rect>()->SetSize(ShownSprite()->Size());
}

void Image::Draw(MeshWriter& mesh, const Box& box) const {
    const Control* control = GetNode()->Get<Control>();
    const Sprite* sprite = control && control->PressedSprite() ? control->PressedSprite() : ShownSprite().get();
    if (m_underlay) {
        mesh.Use({.kind = UiBatch::Kind::Sprite, .sprite = m_underlay.get()});
        const Vec4 border = m_underlay->Border();
        AddSlicedPicture(mesh, box, Box{Vec2(0), Vec2(1)}, m_underlay->Size(),
                         {{border.x, border.y}, {border.z, border.w}}, m_borderScale, Vec4(1));
    }
    mesh.Use({.kind = sprite ? UiBatch::Kind::Sprite : UiBatch::Kind::Plain,
              .sprite = sprite,
              .additive = m_additive,
              .grey = m_grey});

    const Box area = sprite && m_keepAspect ? LargestInside(box, sprite->Size()) : box;
    const Vec4 color = ToVec4(GetColor());
    if (m_fill == Fill::Clockwise || m_fill == Fill::Anticlockwise) {
        const float start = m_startAngle / 360 - (m_fill == Fill::Anticlockwise ? m_amount : 0);
        AddPictureSector(mesh, area, start, m_amount, color);
    } else {
        const Vec4 border = sprite ? sprite->Border() : Vec4(0);
        AddSlicedPicture(mesh, area, FilledShare(), sprite ? sprite->Size() : Vec2(1),
                         {{border.x, border.y}, {border.z, border.w}}, m_borderScale, color);
    }
}

Box Image::FilledShare() const {
    Box share{Vec2(0), Vec2(1)};
    if (m_fill == Fill::Left) share.max.x = m_amount;
    if (m_fill == Fill::Right) share.min.x = 1 - m_amount;
    if (m_fill == Fill::Bottom) share.max.y = m_amount;
    if (m_fill == Fill::Top) share.min.y = 1 - m_amount;
    return share;
}

}  // namespace engine
