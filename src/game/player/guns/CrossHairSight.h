#pragma once

#include "engine/scene/Component.h"

namespace game {

class CameraRootController;
class CrosshairColorChange;
class PlayerData;

/// Knows what the player aims at, from a ray cast out of the camera ten times a second.
class CrossHairSight : public engine::Component {
public:
    static void Describe(engine::ComponentType<CrossHairSight>& type);

    engine::Vec3 GetSightPoint() const { return m_sightPoint; }
    bool IsFloor() const;
    /// After a sideways drag in the aiming view: looks a little further that way, and nudges the aim on to a target.
    void aimAssist(bool isLeft);

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    void ScanAim();
    /// True when the ray from `origin` rests on an enemy or a crate.
    bool Scan(engine::Vec3 origin);
    void ReportSight(bool onTarget);

    float sceenWidth = 1280;
    engine::Vec3 m_sightPoint{0};
    int m_sightName = 0;                                ///< The layer last struck.
    engine::Handle<engine::Node> m_currentSightObject;  ///< The last target; it is never forgotten.
    engine::Handle<CrosshairColorChange> m_crossHairNode;
    engine::Handle<CameraRootController> m_camera;
    engine::Handle<PlayerData> m_playerData;
};

}  // namespace game
