#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {
class LineRenderer;
}

namespace game {

/// One laser line, drawn along its node's forward axis as far as the first thing that stops a bullet.
class LaserScope : public engine::Component {
public:
    enum Kind : int { FlickeringFan = 1, SteadyBeam = 2 };

    static void Describe(engine::ComponentType<LaserScope>& type);

    /// Takes the number of the shot, or -1. In a fan, each shot may light the lines whose turn it is.
    void Shoot(int count);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnLateFrame() override;
    void SetNumber(engine::Node* /*source*/, int number) { m_number = number; }
    void Draw();

    float scrollSpeed = 0.5f;
    float noiseSize = 1;
    float maxWidth = 0.003f;  ///< Metres, at the gun.
    float minWidth = 0.002f;  ///< At the far end.
    engine::Handle<engine::LineRenderer> lRenderer;
    float aniDir = 1;
    float m_enableTime = 0;      ///< Until when a fan's line stays lit.
    float m_enableTimeC = 0.2f;  ///< Seconds of one flicker.
    int m_number = 0;            ///< Its place in the fan.
    int m_laserType = FlickeringFan;
};

/// Holds the laser lines of one gun.
class LaserOwer : public engine::Component {
public:
    /// Collects the lines below it, hidden ones too.
    void SetLaserScope();
    /// Takes the number of the shot, or -1 when the firing stops.
    void Shoot(int attackCount);

private:
    std::vector<engine::Handle<LaserScope>> m_laserScope;
};

}  // namespace game
