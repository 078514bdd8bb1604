/*
 * Registers the gun's tag by name and answers PLAYER_GUN, reading the tag afresh whenever the
 * question is asked.
 */
#include "game/player/role/Markers.h"

#include "engine/scene/ComponentType.h"
#include "game/core/EventName.h"

namespace game {

void PlayerGun::Describe(engine::ComponentType<PlayerGun>& type) {
    type.Field("m_tag", &PlayerGun::m_tag);
}

void PlayerGun::OnCreate() {
    Answer(EventName::PLAYER_GUN, [this] { return m_tag == 1 ? GetNode() : nullptr; });
}

}  // namespace game
