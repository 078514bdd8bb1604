#pragma once

#include "engine/scene/Component.h"

namespace game {

/// The board that confirms a purchase. It holds no pause.
class SuccessBuyBorad : public engine::Component {
public:
    static void Describe(engine::ComponentType<SuccessBuyBorad>& type);

    void RemoveSelf();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
};

}  // namespace game
