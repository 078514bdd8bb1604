#pragma once

#include "game/enemy/covers/CoverPiece.h"

namespace game {

/// A piece of a cover, worn down by the bullets of the side that it stands against.
class BlindageDamage : public CoverPiece {
public:
    void Damage(const std::shared_ptr<DamageInfo>& damage) override;

private:
    void OnCreate() override;
};

}  // namespace game
