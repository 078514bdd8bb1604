#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace game {

/// A thrown thing. Its node flies straight while its first child, the part that is seen, rises and falls.
class Lobbed : public engine::Component {
protected:
    void OnCreate() override;
    /// Takes `lobTime`.
    void Lob(const engine::Vec3& target, std::function<void()> land);

    float lobHeight = 2;
    float lobTime = 1;
    engine::Handle<engine::Node> m_core;

private:
    /// The end of a battle may have stopped it in mid-air.
    void OnDisable() override;

    engine::Vec3 m_coreRest{0};
};

}  // namespace game
