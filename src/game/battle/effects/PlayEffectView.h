#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace game {

/// Makes an effect of the effect sheet, and destroys it `detime` seconds later. An unknown id makes nothing.
class PlayEffectView {
public:
    /// Where `trans` is, facing as it does.
    static void Play(const std::string& id, float detime, const engine::Node& trans, const engine::Quat& rot);
    /// At a local pose under `parent`, which may be null.
    static void Play(const std::string& id, float detime, const engine::Vec3& pos, const engine::Quat& rot,
                     engine::Node* parent);
    /// At a place in the world, looking at `target` if there is one.
    static void Play(const std::string& id, float detime, const engine::Vec3& position, const engine::Node* target);

private:
    static engine::Node* Create(const std::string& id, float detime, engine::Node* parent);
};

}  // namespace game
