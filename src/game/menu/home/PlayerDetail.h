#pragma once

#include "engine/scene/Component.h"

namespace game {

/// The hero's combat power, with one tab for his properties and one for the player's record.
class PlayerDetail : public engine::Component {
public:
    enum Tab : int { Properties = 0, Statistics = 1 };

    static void Describe(engine::ComponentType<PlayerDetail>& type);

    /// Of the carried guns and the equipment together.
    static float CombatPower();

    /// Runs at every showing, and selects the first tab.
    void UpdateUI();
    void ShowCurInfo(int id);

    int curInfoId = Properties;

private:
    void OnCreate() override;
    void OnEnable() override { UpdateUI(); }

    void ShowProperties() const;
    void ShowStatistics() const;

    engine::Handle<engine::Node> m_properPanel;
    engine::Handle<engine::Node> m_statisPanel;
};

}  // namespace game
