/*
 * Turns a press or drag along a track into a value, and places the handle and fill to match.
 * Pointer input ends in SetValue(), which limits the value, redraws and reports a change. The
 * track is the parent of the handle, or else of the fill, or the slider's own node if it has
 * neither.
 */
#include "engine/ui/controls/Slider.h"

#include "engine/scene/ComponentType.h"
#include "engine/ui/CanvasLayers.h"

namespace engine {

void Slider::Describe(ComponentType<Slider>& type) {
    type.Inherit<Control>();
    type.Field("value", &Slider::m_value);
    type.Field("min", &Slider::m_min);
    type.Field("max", &Slider::m_max);
    type.Field("whole", &Slider::m_whole);
    type.Choice("direction", &Slider::m_direction,
                {{"left", Fill::Left}, {"right", Fill::Right}, {"bottom", Fill::Bottom}, {"top", Fill::Top}});
    type.Field("fill", &Slider::m_fill);
    type.Field("handle", &Slider::m_handle);
    type.Field("onChange", &Slider::m_changed);
}

void Slider::SetValue(float value) {
    // Written so that a value that is not a number fails the comparison and becomes the minimum.
    value = value > m_min ? std::min(value, m_max) : m_min;
    if (m_whole) value = std::round(value);
    if (value == m_value) return;
    m_value = value;
    Show();
    m_changed(value);
}

void Slider::SetRange(float min, float max) {
    m_min = min;
    m_max = max;
    SetValue(m_value);
    // The same value stands at another place in a new range, and SetValue() draws nothing when the
    // value is unchanged.
    Show();
}

void Slider::OnPointerDown(const PointerEvent& event) {
    // Comes first, as it sets what TookPress() tells OnDrag(). The value then jumps to the finger
    // on the press itself.
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsUsable() || !TookPress()) return;
    const Rect* moving = m_handle ? m_handle : m_fill;
    const Node& track = moving ? *moving->GetNode()->Parent() : *GetNode();
    const Box box = track.Require<Rect>()->LocalBox();
    // May fall outside 0 to 1 when the finger leaves the track; SetValue() limits the result. On a
    // range of 0 to 10, a share of 0.15 gives 1.5, or 8.5 when reversed.
    const float share = ((PixelToLocal(track, event.pixel) - box.min) / box.Size())[Axis()];
    SetValue(Lerp(m_min, m_max, IsReversed() ? 1 - share : share));
}

void Slider::Show() {
    const float place = IsReversed() ? 1 - Share() : Share();
    if (m_handle) {
        Box anchors = m_handle->Anchors();
        anchors.min[Axis()] = anchors.max[Axis()] = place;
        m_handle->SetAnchors(anchors);
    }
    if (!m_fill) return;
    if (Image* image = m_fill->GetNode()->Get<Image>(); image && image->GetFill() != Fill::None) {
        // Given the share without reversal, unlike the anchors below.
        return image->SetFillAmount(Share());
    }
    // Only the moving edge changes: at a share of 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when
    // reversed.
    Box anchors{Vec2(0), Vec2(1)};
    (IsReversed() ? anchors.min : anchors.max)[Axis()] = place;
    m_fill->SetAnchors(anchors);
    // Anchors that meet no longer stretch, and would bring back the rectangle's fixed size.
    if (anchors.Size()[Axis()] == 0) m_fill->SetSize(m_fill->Size() * anchors.Size());
}

}  // namespace engine
