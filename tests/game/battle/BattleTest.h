/*
 * Stages short battles on top of FieldTest and supplies the blows that decide them. Begin fills in
 * the level's rewards and costs and starts an ordinary fight, while BeginEndless rewrites the
 * endless tables and loads the scene itself. Shoot and HurtRole send damage through the game's own
 * BattleUtil, so a test sees the same hit rules as play does. A test calls one of the two starters
 * first, since the helpers reach for the role and the spawner of a running battle.
 */
#pragma once

#include "engine/base/Time.h"
#include "engine/physics/Physics.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/controls/Button.h"
#include "game/battle/damage/BattleUtil.h"
#include "game/battle/damage/BodyPoint.h"
#include "game/core/GlobalData.h"
#include "game/core/Layers.h"
#include "game/economy/PushManager.h"
#include "game/enemy/FieldTest.h"
#include "game/player/guns/HeroWeaponData.h"
#include "game/profile/PlayerDataManager.h"
#include "game/profile/save/SaveManager.h"

/// A staged battle of level 7 in which no gift is offered, with ways to win and lose it.
class BattleTest : public FieldTest {
protected:
    static constexpr int kGold = 500;
    static constexpr int kEnergy = 5;
    /// Stands in the open.
    static inline const WaveRow kTarget{.places = "22"};
    /// Keeps the battle from being won.
    static inline const WaveRow kLatecomer{.delay = 999};

    BattleTest() { level = 7; }

    void Begin(const std::vector<WaveRow>& rows, Mode::E_MODE mode = Mode::NORMAL, Cells cells = {}) {
        // Only the first battle of a test passes through the title; a later Begin starts from the
        // scene the last one led to.
        if (engine::Scene::Name().empty()) Game().UntilScene("TitleScene");
        game::PushManager::Instance().GetConfig(engine::Value::Parse(R"({"successPush": [], "failPush": []})"));
        // Merging keeps the entries that the caller already gave, so these are defaults: a test
        // that passes 1.5 for items_multiply keeps 1.5.
        cells.merge(Cells{{"reward_coin", std::to_string(kGold)},
                          {"reward_exp", "10"},
                          {"energy", std::to_string(kEnergy)},
                          {"items_multiply", "1"}});
        Fight(rows, mode, cells);
        Game().Wait(0.5f);
    }

    void BeginEndless() {
        game::CSVReader& waves = game::endless_level_all::Instance();
        // The old waves go first, so the endless battle holds just the rows added below. The
        // tables must be ready before the scene is loaded.
        waves.DataList().clear();
        for (const std::string id : {"1", "2", "3", "4", "5", "6", "7", "8"}) {
            // The reward shows which level paid it: level 3 gives 300.
            SetRow(game::endless_level::Instance(), id, {{"reward_coin", id + "00"}}, {});
            AddRows(waves, id + "_", {kTarget});
        }
        game::GlobalData::SetModeType(game::EN_MODETYPE::E_Infinite);
        game::GlobalData::InfiniteLevelCount = 0;
        engine::Scene::Load("PlayScene_Range");
        Game().Wait(0.1f);
        WatchBattle();
    }

    game::EnemyModel& EndlessEnemy(int number) {
        const std::string id = std::to_string(number) + "_1";
        // The enemy may not be spawned yet, so it is looked up again on each try and asked whether
        // it has loaded only once it exists. A timeout throws, because there is no enemy to return
        // a reference to.
        if (!Until([&] { return Spawner().GetEnemy(id) && Spawner().GetEnemy(id)->Loaded(); })) {
            throw playtest::Failure("no enemy " + id);
        }
        return *Spawner().GetEnemy(id);
    }

    static game::PlayerDataManager& Profile() { return game::PlayerDataManager::GetInstance(); }
    static game::SaveManager& Save() { return game::SaveManager::Instance(); }
    static engine::Node& Head(const game::EnemyModel& unit) { return *unit.m_hitPoint->GetNode(); }
    static bool Shows(std::string_view path) { return engine::Scene::Find(path) != nullptr; }

    /// A node at `place` that looks at `target`.
    static engine::Node* Muzzle(engine::Vec3 place, engine::Vec3 target) {
        engine::Node* muzzle = engine::Node::Create("muzzle");
        muzzle->SetPosition(place);
        muzzle->LookAt(target);
        return muzzle;
    }

    /// One of the role's bullets, fired from straight above the part. Its gun never hits critically.
    static std::shared_ptr<game::DamageInfo> Shoot(const engine::Node& part, float firePower = 1e6f) {
        Role().WeaponData()->m_fire_power_Total = firePower;
        Role().WeaponData()->m_crit_Total = 1e-9f;
        const engine::Aabb bounds = part.Require<engine::Collider>()->Bounds();
        // Aims at the middle of the collider's bounds from 2 above it: bounds from 1.6 to 1.8 in
        // height give a muzzle at 3.7. Anything solid in between takes the hit instead, which the
        // returned info shows in `m_hit`.
        const engine::Vec3 centre = (bounds.min + bounds.max) / 2.f;
        const auto shot = std::make_shared<game::DamageInfo>(&Role(), game::DamageType::PlayerBullet,
                                                             Muzzle(centre + engine::kUp * 2.f, centre), 0);
        game::BattleUtil::Instance().AttackOnePoint(shot, 3, game::Layers::Mask::PlayerBlockers);
        return shot;
    }

    static void HurtRole(float amount) {
        const auto blast =
            std::make_shared<game::DamageInfo>(nullptr, game::DamageType::EnemyExplosion, Role().GetNode(), amount);
        game::BattleUtil::Instance().AttackMulti(blast, 1, game::Layers::Mask::Players, nullptr);
    }

    void Die() {
        mortal = true;
        HurtRole(1e6f);
        Game().UntilShown("ReBornPresent(Clone)");
    }

    void TapWhenReady(std::string_view button) {
        // Being on show is not enough, as a button can be reachable before it accepts a press. On
        // a timeout the assertion leaves this helper only, and the calling test goes on.
        ASSERT_TRUE(Game().WaitFor([&] { return Game().Reachable(button) && IsUsable(button); }, 10)) << button;
        Game().Tap(button);
    }
    static bool IsUsable(std::string_view button) {
        // The node is used without a check, so it must exist; Shows is the one to ask about a node
        // that may be absent.
        return engine::Scene::Find(button)->Require<engine::Button>()->IsUsable();
    }
};
