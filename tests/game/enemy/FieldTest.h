/*
 * Runs a real battle from rows that a test writes, then lets the test step the game and look at
 * the outcome. Fight overwrites the level's row and its wave table, enters the battle and restarts
 * the counters, so it comes before the helpers that reach for units or the role. Until then drives
 * the game step by step, restoring the role's health as it goes, and the other waiting helpers go
 * through it. Events of the battle end up in `seen` as counts by label, which tests read or wait
 * on.
 */
#pragma once

#include <cstdlib>
#include <map>
#include <set>

#include "engine/animation/Animator.h"
#include "engine/behaviour/BehaviourTree.h"
#include "engine/render/camera/Camera.h"
#include "engine/scene/Scene.h"
#include "game/battle/damage/DamageInfo.h"
#include "game/battle/damage/HitPoint.h"
#include "game/battle/rules/GameModeManager.h"
#include "game/core/EventName.h"
#include "game/data/ConfigManager.h"
#include "game/data/Tables.h"
#include "game/enemy/EnemyBornManager.h"
#include "game/enemy/EnemyModel.h"
#include "game/player/role/PlayerData.h"
#include "support/GameTest.h"

/// The hundreds of the ids in the table `enemy`.
enum class Kind {
    // The numbers run on from 1, so the order of the names matters: an id is the kind times 100
    // plus the tier, and King, the thirteenth, gives 1301 at tier 1.
    Rifleman = 1,
    Medic,
    Sniper,
    Grenadier,
    Gunner,
    Rocketeer,
    Bomber,
    Escort,
    Fugitive,
    Civilian,
    Hostage,
    Kidnapper,
    King,
    Cowboy,
    Phantom,
    Drone,
    Cannoneer,
    Shambler,
    Runner,
    Bloater,
    RiotZombie,
    Abomination,
    Spitter,
    Courier,
    RocketDrone,
    FirstKing,
};

// Tests fill this by position, as in {Kind::Sniper, 7, "13"}, so the order of the first fields is
// part of its use. A row left empty is a rifleman of tier 1.
struct WaveRow {
    Kind kind = Kind::Rifleman;
    int spawn = 1;
    // Goes into the table as it stands; several places are parted by a bar, as in "2|3".
    std::string places = "2";
    int wave = 1;
    int left = 0;  ///< `enemy_number`.
    int delay = 0;
    // Added to the hundreds of the kind: a Gunner with tier 9 becomes 509.
    int tier = 1;
    // Without a person the row carries -1 as its `pm_ID`; with one it carries that kind's first
    // tier, so an Escort is 801.
    std::optional<Kind> person = {};
    int personSpawn = 9;
    std::string personPlaces = "-1";
};

/// Battles on the proving ground with the rows that a test gives, whatever the campaign's tables say.
class FieldTest : public GameTest, public engine::Listener {
protected:
    using Cells = std::map<std::string, std::string>;
    using Mode = game::GameModeManager;

    /// Returns once the first group has been released.
    void Fight(const std::vector<WaveRow>& rows, Mode::E_MODE mode = Mode::NORMAL, const Cells& cells = {}) {
        // Needed just for the first battle of a process that has no scene yet; a later Fight goes
        // straight on.
        if (engine::Scene::Name().empty()) Game().UntilScene("TitleScene");
        SetRow(game::level::Instance(), std::to_string(level), cells,
               {{"playscene", "Range"}, {"level_mode", std::to_string(mode)}, {"time", "9999"}});
        game::CSVReader& waves = game::ConfigManager::GetCsvData("level_" + std::to_string(level));
        // Without this the level's own waves could stand beside the rows given here.
        waves.DataList().clear();
        AddRows(waves, "", rows);
        playtest::EnterBattle(Game(), level);
        // Must follow EnterBattle, because it listens on the node of the role that belongs to this
        // battle.
        WatchBattle();
        // A failure here leaves Fight alone, not the test that called it, which goes on with its
        // next line.
        ASSERT_TRUE(Until([] { return Spawner().GetAvtiveEnemyCount() > 0; }));
    }

    /// Only the kinds that are made in advance outlive their battle. Call it before the first one.
    void KeepBetweenBattles(Kind kind) {
        if (engine::Scene::Name().empty()) Game().UntilScene("TitleScene");
        game::CSVReader& kept = game::enemy_endless::Instance();
        // The id is that of the kind's first tier, so for a Rifleman the row reads "101,1".
        kept.Parse("\nenemy_ID,enemy_nub\n" + std::to_string(static_cast<int>(kind) * 100 + 1) + ",1\n");
        kept.RefreshDataDic();
    }

    static void SetRow(game::CSVReader& table, const std::string& id, Cells cells, Cells defaults) {
        // merge takes over only the columns that are still absent, so the caller's cells win over
        // the defaults, and those over the fixed cells below. A caller's `playscene` of "Desert1"
        // thus keeps "Range" out. The maps are taken by value because merging empties its source.
        cells.merge(defaults);
        cells.merge(Cells{{"player_move_point", "2|3"},
                          {"cannon_points", "-1"},
                          {"player_blindageHP", "99999"},
                          {"enemy_blindageHP", "100"},
                          {"BattleGroundCenter", "1"}});
        for (const auto& [column, cell] : cells) SetCell(table, id, column, cell);
    }

    static void SetCell(game::CSVReader& table, const std::string& id, const std::string& column, std::string cell) {
        // Finds the row's index by id and then the cell's index by column name. Both must exist
        // already, as nothing is added here.
        auto& row = table.DataList().at(table.Datadic().at(id));
        row.cells.at(row.columns->at(column)) = std::move(cell);
    }

    static void AddRows(game::CSVReader& table, const std::string& idPrefix, const std::vector<WaveRow>& rows) {
        std::ostringstream text;
        text << "\nID,enemy_ID,pm_ID,wave,enemy_number,spawn_pos,attack_pos,spawn_delay,pm_spawn,pm_delay,pm_move,"
                "kidnap_ID\n";
        // Ids count from 1 in the order of the rows, which is why Enemy(1) is the unit of the
        // first row.
        for (int id = 1; const WaveRow& row : rows) {
            // Only a row with a Hostage names an id as `kidnap_ID`, and it is the row's own, tying
            // the hostage to the kidnapper beside it. An empty `person` compares unequal to
            // Hostage and gives -1.
            text << idPrefix << id << ',' << static_cast<int>(row.kind) * 100 + row.tier << ','
                 << (row.person ? static_cast<int>(*row.person) * 100 + 1 : -1) << ',' << row.wave << ',' << row.left
                 << ',' << row.spawn << ',' << row.places << ',' << row.delay << ',' << row.personSpawn << ",0,"
                 << row.personPlaces << ',' << (row.person == Kind::Hostage ? id : -1) << '\n';
            ++id;
        }
        table.Parse(text.str());
        // Lookups by id go through this dictionary, so it is rebuilt after the rows have changed.
        table.RefreshDataDic();
    }

    static game::EnemyBornManager& Spawner() { return *game::EnemyBornManager::Instance(); }
    // The unit must exist, since the pointer is followed unchecked. Where it may be gone, ask
    // Spawner() and test for null.
    static game::EnemyModel& Enemy(int row) { return *Spawner().GetEnemy(std::to_string(row)); }
    static game::EnemyModel& Person(int row) { return *Spawner().GetPeople(std::to_string(row)); }
    static game::PlayerData& Role() { return *engine::EventBus::Ask(game::EventName::GETPLAYERDATA); }
    static int StateOf(const game::EnemyModel& unit) { return unit.m_behaviorTree->Get<int>("m_aiState"); }

    /// Steps until `done`, keeping the role alive unless `mortal` is set.
    bool Until(const std::function<bool()>& done, float seconds = 30) {
        return Game().WaitFor(
            [&] {
                // The health is restored before `done` is asked, so a condition never sees what
                // the last step cost. A role already at zero is left there.
                if (!mortal && Role().Hero_CurHP() > 0) Role().ChangeHp(9999);
                return done();
            },
            seconds);
    }
    bool UntilSeen(const std::string& what, float seconds = 30) {
        // The count runs from the start of the battle, so an earlier event satisfies this at once.
        // A misspelt label merely creates a zero entry and runs out the time.
        return Until([&] { return seen[what] > 0; }, seconds);
    }
    void Wait(float seconds) {
        // The condition never holds, so the full time passes, with the role kept alive meanwhile.
        Until([] { return false; }, seconds);
    }
    bool UntilLoaded(const game::EnemyModel& unit) {
        return Until([&] { return unit.Loaded(); });
    }

    /// Delivers a blow to the unit's head; by default one of the player's blasts, which needs no kill camera.
    static void Hurt(game::EnemyModel& unit, float amount, game::DamageType type = game::DamageType::PlayerExplosion) {
        engine::Node* head = unit.m_hitPoint->GetNode();
        const auto damage = std::make_shared<game::DamageInfo>(&Role(), type, Role().GetNode(), amount);
        damage->m_hit = game::Hit{head->Get<engine::Collider>(), head->Position(), engine::kUp};
        // The head's node may carry no collider of its own; the blow then names the first one
        // found under the unit.
        if (!damage->m_hit->hit) damage->m_hit->hit = unit.GetNode()->GetInChildren<engine::Collider>();
        engine::EventBus::SendTo(unit.GetNode(), game::EventName::DAMAGE, damage);
    }
    void Kill(game::EnemyModel& unit) {
        // A unit still loading or in another state, such as Invincible, is waited for before the
        // deadly blow is sent.
        ASSERT_TRUE(Until([&] { return unit.Loaded() && unit.State() == game::EnemyModel::E_ENEMY_STATE::Normal; }));
        Hurt(unit, 1e6f);
    }

    /// The boss must fill a good part of the view while he roars, and the player must then have view and controls back.
    void ExpectEntrance(const game::EnemyModel& boss) {
        // Searches from the end of the stack for a camera that clears to the sky. It is asked anew
        // at each use, since the entrance changes which one that is, and at least one must be
        // there.
        const auto shownCamera = [] {
            const std::vector<engine::Camera*> stack = engine::Camera::Stack();
            return *std::ranges::find(stack.rbegin(), stack.rend(), engine::Camera::Clear::Sky,
                                      &engine::Camera::ClearMode);
        };
        ASSERT_TRUE(Until([&] { return boss.Loaded() && boss.m_animator->IsInState("Roar"); }));
        Wait(1);
        const engine::Vec3 feet = shownCamera()->WorldToScreen(boss.GetNode()->Position());
        const engine::Vec3 head = shownCamera()->WorldToScreen(boss.m_hitPoint->GetNode()->Position());
        // The centre of the picture is 640 by 360, so the head may lie between 390 and 890 across.
        EXPECT_NEAR(head.x, 640, 250);
        EXPECT_LT(head.y, 700);
        if (const engine::Camera* eye = shownCamera(); eye == engine::Camera::Main() && eye->FieldOfView() < 45) {
            // The close-up: the battle camera at 20 degrees, looking 3 m above the place that it was given, and
            // the boss whole in the picture however far away that place lies.
            EXPECT_FLOAT_EQ(eye->FieldOfView(), 20);
            const engine::Vec3 aim = boss.m_behaviorTree->Get<engine::Vec3>("m_target") + engine::kUp * 3.0f;
            const engine::Vec3 centre = eye->WorldToScreen(aim);
            EXPECT_NEAR(centre.x, 640, 1);
            EXPECT_NEAR(centre.y, 360, 1);
            EXPECT_GT(feet.y, 0);
            EXPECT_GT(head.y - feet.y, 150);
        } else {
            EXPECT_GT(head.y - feet.y, 200);
        }
        EXPECT_TRUE(Until([] { return engine::Scene::Find("joyStickControl") != nullptr; }, 2));
        Wait(0.1f);
        // The pointers are compared, so another camera with the same view would not do.
        EXPECT_EQ(shownCamera(), engine::Camera::Main());
    }

    /// Saves a picture in the folder that the environment variable ENEMY_SHOTS names, if it is set.
    void Picture(const std::string& name) {
        if (const char* folder = std::getenv("ENEMY_SHOTS"))
            Game().Screenshot(std::string(folder) + "/" + name + ".png");
    }

    /// Counts afresh what happens in the battle that has just been loaded.
    void WatchBattle() {
        using namespace game::EventName;
        // Listeners from an earlier battle would otherwise count the same event a second time.
        UnlistenAll();
        seen.clear();
        Count(GAMESUCESS, "won");
        Count(GAMEFAIL_MODE, "rule broken");
        Count(POPFAILBOARD, "fail board");
        Count(NO_REBORN, "no revival");
        Count(NEWLEVEL, "new level");
        Count(GRENDALERT, "grenade warning");
        Count(RPGALERT, "rocket warning");
        Count(SHOW_ZOMBIE_ATTACK, "claw mark");
        Count(CAMERA_FEATURE_BEGIN, "close-up");
        Count(ENEMYDEAD_SHOW, "kill");
        ListenOn(Role().GetNode(), DAMAGE, [this](const std::shared_ptr<game::DamageInfo>& damage) {
            using enum game::DamageType;
            // Looked up with at(), which throws for a type not listed, so a new kind of damage to
            // the role needs a label here.
            static const std::map<game::DamageType, std::string> names{
                {EnemyBullet, "bullet"},   {EnemyExplosion, "blast"}, {EnemyAxe, "blow"},     {EnemyFireGround, "fire"},
                {ZombieExplosion, "acid"}, {EnemyHand, "claw"},       {ZombieStorm, "storm"}, {AllExplosion, "bomb"}};
            ++seen["hit by " + names.at(damage->m_type)];
        });
    }

    // The level whose row and wave table Fight overwrites; change it before the call.
    int level = 2;
    bool mortal = false;
    std::map<std::string, int> seen;

private:
    // A template because the event keys differ in type. The label is kept as a bare pointer, so
    // pass a string literal.
    template <class Key>
    void Count(const Key& key, const char* what) {
        Listen(key, [this, what] { ++seen[what]; });
    }
};
