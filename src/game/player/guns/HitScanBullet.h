#pragma once

#include <any>
#include <memory>

#include "engine/scene/Component.h"

namespace game {

class DamageInfo;

/// Anyone's pooled bullet. It does not fly: `CREATE_BULLET` makes it cast one ray, after which it stays where it
/// struck, as the bullet hole.
class HitScanBullet : public engine::Component {
public:
    static void Describe(engine::ComponentType<HitScanBullet>& type);

private:
    void OnCreate() override;

    void SetDmp(const std::any& attackSource, int attackCount);
    void DoHit(const std::any& attackSource);
    void PlayEffect(const std::shared_ptr<DamageInfo>& damage);
    void ShowHole(bool shown);

    float m_range = 200;
    int m_attackCount = -1;  ///< The shooter's shot counter, which thins out the effects of enemy fire.
};

}  // namespace game
