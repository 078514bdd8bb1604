#pragma once

#include "engine/scene/Component.h"

namespace game {

/// The role screen's board: the hero's level and power, and what he wears. Its gun cards fill themselves.
class HeroLoadout : public engine::Component {
public:
    static void Describe(engine::ComponentType<HeroLoadout>& type);

private:
    void OnEnable() override;
    void OnDisable() override { UnlistenAll(); }

    void Refresh();
    void ShowLevel() const;
    /// Opens the equipment screen on a slot (0 to 4).
    void OpenEquipment(int slot);
};

}  // namespace game
