#include "engine/ui/Graphic.h"

#include "engine/scene/ComponentType.h"

namespace engine {

void Graphic::Describe(ComponentType<Graphic>& type) {
    type.Field("color", &Graphic::m_color);
    type.Field("touchable", &Graphic::m_touchable);
}

}  // namespace engine
