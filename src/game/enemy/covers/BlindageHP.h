#pragma once

#include "engine/scene/Component.h"

namespace game {

/// The health of each piece of one cover. Every new level makes the cover whole again.
class BlindageHP : public engine::Component {
public:
    static void Describe(engine::ComponentType<BlindageHP>& type);

    float MaxHp() const { return m_maxHp; }

private:
    void OnCreate() override;
    void ResetBlidage();

    float m_maxHp = 100;  ///< Under "barrier" or "blindage", the level's row replaces it.
};

}  // namespace game
