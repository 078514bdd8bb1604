#pragma once

#include <map>
#include <string>

#include "engine/scene/Node.h"

namespace game {

/// Knows which of the scene's "CenterPoint_N" markers is the middle of the level being played.
class BattleGroundCenter : public engine::Component {
public:
    /// Null while no level has named a marker that exists.
    engine::Node* GetCenter();
    /// A level that names no marker of this scene keeps the last one.
    void ReloadBylevel(float level);

private:
    void OnCreate() override;
    void InitAllPoints() { GetObjectByContainStr("CenterPoint_"); }
    void GetObjectByContainStr(std::string_view text);
    void EventNextlevel();

    engine::Handle<engine::Node> m_TargetTransform;
    std::map<std::string, engine::Handle<engine::Node>> m_pointTables;
};

}  // namespace game
