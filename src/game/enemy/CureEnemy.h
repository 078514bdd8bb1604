#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Template;
}

namespace game {

/// Lets medics heal its unit: `ADDENEMYHP` gives back a share of its full HP.
class CureEnemy : public engine::Component {
public:
    static void Describe(engine::ComponentType<CureEnemy>& type);

private:
    void OnCreate() override;
    void AddHp(float fraction);

    const engine::Template* m_curePrefeb = nullptr;  ///< The glow, which ends by itself.
    engine::Handle<engine::Node> m_cureObj;
};

}  // namespace game
