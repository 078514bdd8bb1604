#pragma once

#include "engine/scene/Component.h"

namespace game {

/// The board that confirms a purchase. It covers the controls, so a battle waits until it is closed.
class SuccessBuyBorad : public engine::Component {
public:
    static void Describe(engine::ComponentType<SuccessBuyBorad>& type);

    void RemoveSelf();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override;

    bool m_holdsPause = false;
};

}  // namespace game
