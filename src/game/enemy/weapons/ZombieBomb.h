#pragma once

#include <any>
#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace game {

class ItemUseData;
enum class DamageType : int;

/// The pooled burst of a zombie or of its venom. It goes off on `ZOMBIEEXPLOSION_CREATE`.
class ZombieBomb : public engine::Component {
public:
    /// Takes one from the pool and sets it off. The item's id names the skill that gives the burn which follows.
    static void SetOff(const engine::Vec3& position, std::shared_ptr<ItemUseData> item);
    /// The first of the three first skills in a row of `enemyAI` that is of that type, or "-1".
    static std::string FindSkill(const std::string& behaviourId, int skillType);

private:
    void OnCreate() override;
    void CreateZombieBomb(engine::Vec3 position, DamageType type, std::shared_ptr<ItemUseData> item);
};

/// Makes spat venom burst where it lands: harmless in itself, but it starts a burn.
class CreateZombieBomb : public engine::Component {
public:
    struct BombInfo {
        std::string m_ID;  ///< The spitter's row of `enemyAI`.
        engine::Vec3 m_target{0};
    };

    /// `arg` holds a `BombInfo`.
    void CreateBomb(const std::any& arg) const;
};

}  // namespace game
