#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Marks a cover of the player's.
class SceneCover : public engine::Component {
public:
    static void Describe(engine::ComponentType<SceneCover>& type);

    int m_tag = 0;  ///< The number by which a level's `player_move_point` names it.
};

}  // namespace game
