/*
 * Draws enemies from the shared pool over three rounds, each larger than the last, and asks it for
 * an id it does not know.
 */
#include <set>

#include "engine/scene/Node.h"
#include "game/core/pool/ResoucesLoading.h"
#include "game/data/Tables.h"
#include "game/enemy/EnemyModel.h"
#include "support/ProfileTest.h"

namespace game {
namespace {

using PoolTest = ProfileTest;

TEST_F(PoolTest, NoEnemyIsHandedOutTwiceAcrossBattles) {
    Start();
    ResoucesLoading& pool = ResoucesLoading::Instance();
    const std::string id = enemy_endless::Instance().get(0, "enemy_ID");
    const int cached = enemy_endless::Instance().getInt(0, "enemy_nub");
    // Each battle wants more than the cache holds, and so also draws on the pool.
    for (std::size_t wanted : {cached + 2, cached + 4, cached + 6}) {
        // A set drops duplicates, so a model handed out twice leaves it smaller than `wanted`.
        // With an enemy_nub of 5 the rounds field 7, 9 and 11.
        std::set<EnemyModel*> fielded;
        for (std::size_t i = 0; i < wanted; ++i) fielded.insert(pool.GetAndSetEnemy(id));
        EXPECT_EQ(fielded.size(), wanted);
        for (EnemyModel* model : fielded) pool.AddModelCache(model);
        pool.Remove((*fielded.begin())->GetNode());
        pool.RemoveAllDespawn();
    }
}

TEST_F(PoolTest, AnUnknownEnemyIsLoggedAndGivesNone) {
    Start();
    EXPECT_EQ(ResoucesLoading::Instance().GetAndSetEnemy("nobody"), nullptr);
    EXPECT_EQ(ResoucesLoading::Instance().CreateEnemy("nobody"), nullptr);
    // One error for each of the two lookups.
    expectedErrors = 2;
}

}  // namespace
}  // namespace game
