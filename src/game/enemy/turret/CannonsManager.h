#pragma once

#include <map>
#include <string>

#include "engine/scene/Component.h"

namespace game {

class SceneCannon;

/// Sets out the turrets that a level uses. It sits on the role.
class CannonsManager : public engine::Component {
public:
    /// Hides every turret under "cannons", then shows and arms those that the level's row lists.
    void AddSceneCannons();

private:
    std::map<std::string, engine::Handle<SceneCannon>> m_barriers;  ///< By tag.
};

}  // namespace game
