#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/services/ObjectPool.h"

namespace game {

class EnemyModel;

/// The pool of everything that appears often in battle, filled from "PREFEB_CONFIG" and kept across scenes.
///
/// An enemy leaves the pool once and for all: between its lives it waits, fitted out, in the model cache. So the pool
/// can never spawn one that is in use.
class ResoucesLoading : public engine::Component {
public:
    // Template keys: rows of "PREFEB_CONFIG". An enemy's is "enemy" + its model.
    static constexpr const char* ENEMY_BULLET = "EnemyGunBullet";
    static constexpr const char* PLAYER_BULLET = "PlayerGunBullet";
    static constexpr const char* ENEMYFIREBOMB = "FireBomb";
    static constexpr const char* ENEMYFIREGROUND = "FireGround";
    static constexpr const char* PLAYERGRENADE = "PlayerGrenade";
    static constexpr const char* ENEMYGRENADE = "EnemyGrenade";
    static constexpr const char* SHRAPNEL_ENEMY = "Shrapnel_enemy";
    static constexpr const char* RPG_PRO = "RP_projectile";
    static constexpr const char* RPG_PRO_ENEMY = "RP_projectile_enemy";
    static constexpr const char* AXE_KINGSHIELD_BOSS = "KingShieldAxe";
    static constexpr const char* GRENADE_WARNING_RED = "ef_shoulei_yujing";
    static constexpr const char* GRENADE_WARNING_GREEN = "ef_shoulei_yujing_lvse";
    static constexpr const char* GRENADELINE = "line";
    static constexpr const char* WARNLINE = "WarnLine";
    static constexpr const char* EF_DIMIAN = "ef_dimian_bao";
    static constexpr const char* EF_SHADAI = "ef_dimian_bao_shadai";
    static constexpr const char* EF_DIREN = "ef_shouji_diren_hongse";
    static constexpr const char* EF_UAVHURT = "ef_wurenji_shouji";
    static constexpr const char* ROCKET_FIREEF = "ef_huojiantong_qiangkou01";
    static constexpr const char* EF_DIREN_GONGJI = "ef_diren_gongji";
    static constexpr const char* EF_GUNFIRE = "ef_gunfire";
    static constexpr const char* ENEMY_BLOOD = "EnemyBlood";
    static constexpr const char* ENEMY_SCANE_PLATE = "EnemyScanPlane";
    static constexpr const char* ENEMY_SCORE = "EnemyScore";
    static constexpr const char* SCORE_DES = "ScoreDes";
    static constexpr const char* ENEMYZOMBIEBOMB = "ZombieBomb";
    static constexpr const char* RPG_BOMB = "ef_huojiantong_baozha";
    static constexpr const char* OIL_BOMB = "ef_Youqitong_baozha";
    static constexpr const char* AVATAR_BOMBEFFECT = "ef_quanpingbaozha";
    static constexpr const char* AVATAR_BOMB = "AvatarBomb";
    static constexpr const char* SPRAYVENOM = "SprayVenom";

    /// The first call fills the pool and the cache.
    static ResoucesLoading& Instance();

    /// An active copy under the pool's root; null, with a logged error, for an unknown key.
    engine::Node* Instantiate(std::string_view key, const engine::Vec3& position = engine::kZero,
                              const engine::Quat& rotation = engine::kNoRotation);
    /// Takes back a spawned node; ignores any other, and null.
    void Remove(engine::Node* node);
    /// Takes back everything but the enemies, which their spawner returns with `AddModelCache`.
    void RemoveAllDespawn();
    /// Puts the node under the pool's root, where it stands.
    void RestParent(engine::Node* node);

    /// An enemy set up for that row of `enemy`, from the cache if one of its type and model waits there.
    /// Null, with a logged error, when the row or its template is missing.
    EnemyModel* GetAndSetEnemy(const std::string& id);
    /// A new enemy, hidden and parked far away; null as above.
    EnemyModel* CreateEnemy(const std::string& id);
    void AddModelCache(EnemyModel* model);
    /// Between battles: destroys the waiting enemies beyond those made in advance, so that the cache does not end up
    /// holding the largest army of every kind. Does not create the pool.
    static void ReleaseSpareEnemies();

private:
    void OnCreate() override;
    void FillPool();
    void FillModelCache();

    static inline engine::Handle<ResoucesLoading> instance;

    std::optional<engine::ObjectPool> m_pool;
    std::vector<engine::Handle<EnemyModel>> m_modelCache;
};

}  // namespace game
