/*
 * Exposes the cover's number to the engine as the field "m_tag".
 */
#include "game/enemy/SceneCover.h"

#include "engine/scene/ComponentType.h"

namespace game {

void SceneCover::Describe(engine::ComponentType<SceneCover>& type) {
    type.Field("m_tag", &SceneCover::m_tag);
}

}  // namespace game
