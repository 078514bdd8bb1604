#include "engine/ui/CanvasGroup.h"

#include "engine/scene/ComponentType.h"

namespace engine {

void CanvasGroup::Describe(ComponentType<CanvasGroup>& type) {
    type.Field("opacity", &CanvasGroup::m_opacity);
    type.Field("interactable", &CanvasGroup::m_interactable);
    type.Field("touchable", &CanvasGroup::m_touchable);
}

}  // namespace engine
