#pragma once

#include <any>
#include <functional>

#include "engine/scene/Component.h"

namespace game {

struct PathHandleinfo {
    engine::Vec3 m_target{0};
    float m_speed = 0;  ///< Metres a second.
};

/// On `DOPATHHANDLE`, flies its pooled node to a point along a path that bows upwards, then calls back and returns it.
class PathHandle : public engine::Component {
public:
    using ArgCallback = std::function<void(std::any)>;

private:
    void OnCreate() override;
    void DoParabolicMove(PathHandleinfo info, ArgCallback call, std::any args);
    engine::Routine Fly(PathHandleinfo info, ArgCallback call, std::any args);
};

}  // namespace game
