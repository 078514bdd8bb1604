#pragma once

#include "game/enemy/covers/CoverPiece.h"

namespace game {

/// A piece of a turret's barrier, which knows no head shots and no special ammunition. It takes hits only if
/// something enters it in the `ColliderCache`.
class CannonDamage : public CoverPiece {
public:
    void Damage(const std::shared_ptr<DamageInfo>& damage) override;

private:
    void PlayHitSound() const;
};

}  // namespace game
