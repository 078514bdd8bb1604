#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace game {

class ItemUseData;
enum class DamageType : int;

/// The player's or an enemy's rocket launcher. It holds one pooled rocket, and forgets it on firing.
class RPGGun : public engine::Component {
public:
    /// Hangs the launcher on `hand` (a palm socket: the barrel goes along its -y) and loads a rocket.
    void initRPG(engine::Node* hand, DamageType damageType, std::shared_ptr<ItemUseData> itemData);
    /// A zero target means the point under the player's crosshair.
    void FireRPG(engine::Vec3 target);
    /// Puts the launcher away.
    void RPGDestoryByCustom();
    /// Returns an unfired rocket to the pool.
    void RemoveProjectile();
    /// For the loaded rocket only, so call it between `initRPG` and `FireRPG`.
    void SetflySpeed(float speed);
    void ResetRPGGunPos();
    void ResetProjectPos();
    void PlayFireEf(bool on);
    void SetActiveFale() { PlayFireEf(false); }

private:
    void OnFirstFrame() override;

    /// Takes a node from the pool and puts it in the tube.
    engine::Node* Seat(const char* poolKey);
    /// Null once the pool has taken the node back, as it does between battles; an enemy's launcher outlives those.
    engine::Node* Held(engine::Node* node) const;

    engine::Handle<engine::Node> m_fireEf;
    engine::Handle<engine::Node> m_rpgProjectile;
};

}  // namespace game
