#pragma once

#include "engine/scene/Component.h"
#include "game/core/GameDefine.h"

namespace engine {
class Template;
}

namespace game {

class PlayerData;

/// Fires the player's gun. Bullets leave from the camera, so that they land under the crosshair; the flash, the tracer
/// and the aim line leave from the gun in the role's hands.
class Shoot : public engine::Component {
public:
    static void Describe(engine::ComponentType<Shoot>& type);
    /// Where a shot along the node's forward would end.
    static engine::Vec3 GetTargetPosition(const engine::Node& from);

    void Fire();
    /// Takes the flash and the tracer of the gun now in hand.
    void InitByData();
    void Activate();
    void Deactivate();
    engine::Node* MuzzleFlash() const { return m_MuzzleFlash; }

    int m_shootCount = 0;  ///< Shots since the recoil last settled; the camera keeps count.
    GameDefine::RoleActionType ShooterOwner{};

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    void SpawnProjectiles();
    void ShowMuzzleFlash();
    void ShowBulletWhiteLinePrefab(engine::Vec3 target);
    void ShowInstantBulletPrefab(engine::Vec3 target);
    void EventLastbullet();
    void ReplaceFlash(const engine::Template* flash, const char* suffix);
    void ReplaceLines(const char* tracerPath);

    const engine::Template* ProjectilePrefab = nullptr;  ///< Without one no bullet is fired.
    const engine::Template* MuzzleFlashPrefab = nullptr;
    int ProjectileCount = 1;
    float ProjectileSpread = 0;  ///< Degrees by which each bullet of a shot may stray.

    engine::Handle<engine::Node> gun;   ///< The bullets' origin, under the camera.
    engine::Handle<engine::Node> fire;  ///< The muzzle of the role's gun.
    engine::Handle<engine::Node> m_MuzzleFlash;
    engine::Handle<engine::Node> m_line;       ///< The tracer.
    engine::Handle<engine::Node> m_Whiteline;  ///< The aim line.
    engine::Handle<PlayerData> m_playerData;
};

}  // namespace game
