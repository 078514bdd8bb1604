#pragma once

#include "engine/scene/Component.h"

namespace game {

/// The button that leads from a level's details to the item board.
class EnterChoose : public engine::Component {
public:
    static void Describe(engine::ComponentType<EnterChoose>& type);

    void EnterChooseItem();
};

/// The button that pays the chosen level's energy and loads its battle.
class StartBattle : public engine::Component {
public:
    static void Describe(engine::ComponentType<StartBattle>& type);

    void ShowNeedEnergy();
    /// Short of energy, opens the energy offer and changes nothing.
    void StartLoading();

private:
    void OnEnable() override { ShowNeedEnergy(); }
};

}  // namespace game
