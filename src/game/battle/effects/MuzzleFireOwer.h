#pragma once

#include "engine/scene/Node.h"

namespace game {

/// Marks the muzzle of the role's gun, whose barrel is the node's y axis.
class MuzzleFireOwer : public engine::Component {};

/// Marks the point where a gun's bullets appear, and answers `FIREOBJ` with it from its first frame on.
class MuzzleBulletOwer : public engine::Component {
private:
    void OnCreate() override;
    void OnFirstFrame() override { m_transform = GetNode(); }

    engine::Handle<engine::Node> m_transform;
};

}  // namespace game
