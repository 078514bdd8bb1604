#pragma once

#include "engine/scene/Component.h"

namespace game {

// Empty components by which code finds a node of a figure.
class RightHand : public engine::Component {};
class LeftHand : public engine::Component {};
class Bulletlight : public engine::Component {};

/// Marks the gun model in the role's hands.
class PlayerGun : public engine::Component {
public:
    static void Describe(engine::ComponentType<PlayerGun>& type);

private:
    void OnCreate() override;

    float m_tag = 0;  ///< Only the gun tagged 1 answers `PLAYER_GUN` with itself.
};

}  // namespace game
