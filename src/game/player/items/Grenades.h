#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace game {

class ItemUseData;
enum class DamageType : int;

/// A grenade's trail and glow.
class GrenadesTail : public engine::Component {
public:
    void Fire(bool on);

private:
    void OnCreate() override;

    engine::Handle<engine::Node> m_tail;
    engine::Handle<engine::Node> m_GrenadeWarnning;
};

/// The player's or an enemy's pooled grenade. Its node flies straight while its first child, the core, makes the lob.
/// It returns itself to the pool after the blast, so a thrower must forget it once thrown.
class Grenades : public engine::Component {
public:
    static void Describe(engine::ComponentType<Grenades>& type);

    /// Makes the grenade follow `hand` until it is thrown. Always true.
    bool initGrenades(engine::Node* hand, DamageType damageType, std::shared_ptr<ItemUseData> itemData);
    void ThrowGrenades(engine::Vec3 target);
    /// The flight is the same whatever the height.
    void ThrowGrenades(engine::Vec3 target, engine::Vec3 /*height*/) { ThrowGrenades(target); }
    /// Back to the pool, without a blast.
    void OnDestroyByCustom();

private:
    void OnCreate() override;
    void OnLateFrame() override;

    void OnHand();
    void CleanUp();
    void DoExplosion();
    void StopFlight();

    float lobHeight = 2;
    float lobTime = 1.2f;
    float m_explodeTime = 0;  ///< The fuse after landing.
    bool m_IsThrow = false;
    DamageType m_damageType{};
    std::shared_ptr<ItemUseData> m_itemData;
    engine::Vec3 m_coreRest{0};
    engine::Handle<engine::Node> m_core;
    engine::Handle<engine::Node> rightHand;
    engine::Handle<engine::Node> m_waringground;  ///< The red mark under an enemy's grenade.
    engine::Handle<GrenadesTail> m_tail;
};

}  // namespace game
