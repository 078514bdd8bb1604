// Every kind of unit in a real battle, against a player who stands up and takes it.

#include "FieldTest.h"
#include "engine/render/world/LineRenderer.h"

namespace {

using game::EnemyModel;
using enum game::GameModeManager::E_MODE;

struct Signature {
    // Becomes the test's suffix, so it must be unique and made of letters, digits or underscores.
    // It also begins the names of the pictures.
    const char* name;
    std::vector<WaveRow> rows;
    /// All of these must happen: an entry of `seen`, a pose of the first row's units, or a node that shows.
    std::vector<std::string> acts;
    game::GameModeManager::E_MODE mode = NORMAL;
};

// Always given as the second row, because ObserveAlly wounds the unit with id "2" and watches
// whether it recovers.
const WaveRow kPatient{.kind = Kind::Gunner, .spawn = 2, .places = "3"};

// The order of the acts doesn't matter, as each is struck off whenever it first happens. The order
// of the rows does: the first holds the unit, and the person if there is one, whose poses are
// noted.
const Signature kSignatures[] = {
    {"Rifleman",
     {{Kind::Rifleman, 1, "2|3"}},
     {"Run", "CrouchAimed", "StandingAimed", "hit by bullet", "CrouchReload"}},
    {"Medic", {{Kind::Medic, 1, "2"}, kPatient}, {"Heal", "healed"}},
    {"Sniper", {{Kind::Sniper, 7, "13"}}, {"ef_direnyujing_hong", "laser", "hit by bullet"}},
    {"Grenadier",
     {{Kind::Grenadier, 2, "3"}},
     {"fire_grenade_right4", "grenade warning", "ef_shoulei_yujing", "hit by blast", "hit by bullet"}},
    {"Gunner", {{Kind::Gunner, 4, "7|3"}}, {"stand_jiqiang", "Walk", "hit by bullet"}},
    {"Rocketeer", {{Kind::Rocketeer, 4, "7"}}, {"RpgAimed", "rocket warning", "laser", "RpgFire", "hit by blast"}},
    {"Bomber", {{Kind::Bomber, 1, "42|22"}}, {"Plant", "Bomb", "CountDownView", "hit by bomb"}, BUST},
    {"Escort",
     {{.spawn = 2, .places = "3", .person = Kind::Escort, .personSpawn = 1, .personPlaces = "42"}},
     {"Flee", "Cower", "person hurt"},
     GUARD},
    {"Fugitive", {{Kind::Fugitive, 1, "41|43|45"}}, {"LookAbout", "Sprint", "rule broken"}, DARK_KILL},
    {"Courier", {{Kind::Courier, 1, "2|3"}}, {"Stroll", "hit by bullet"}},
    {"Civilian",
     {{.person = Kind::Civilian, .personSpawn = 1, .personPlaces = "42|44|45"}},
     {"Cower", "Flee", "person gone"},
     SAVE_PEOPLE},
    {"KidnapperAndHostage",
     {{.kind = Kind::Kidnapper, .spawn = 3, .person = Kind::Hostage}},
     {"Surrender", "Kneel", "Hold", "CountDownView", "rule broken"},
     SAVE_PEOPLE},
    {"King",
     {{Kind::King, 10, "25"}, kPatient},
     {"BossWarn", "close-up", "Roar", "BossUI", "KingShieldAxe", "axe hit", "leapt", "shielded", "ef_King_shieldatk",
      "hit by blow"}},
    {"Cowboy",
     {{Kind::Cowboy, 10, "25|22|23"}},
     {"BossWarn", "BossUI", "hit by bullet", "FireGround", "hit by fire", "rocket warning", "hit by blast", "Run"}},
    {"Phantom",
     {{Kind::Phantom, 10, "25|22|23"}},
     {"BossWarn", "BossUI", "laser", "hit by bullet", "vanished", "Shrapnel_enemy", "hit by blast"}},
    {"Abomination",
     {{Kind::Abomination, 10, "25"}},
     {"BossWarn", "BossUI", "SprayVenom", "hit by acid", "ef_King_Axe_Warn", "hit by storm", "Slam", "hit by blow",
      "hit by claw"}},
    {"Drone", {{Kind::Drone, 10, "31|34"}, kPatient}, {"Fly", "healed", "Hover"}},
    {"RocketDrone", {{Kind::RocketDrone, 10, "31|34"}}, {"rocket warning", "laser", "hit by blast"}},
    {"Cannoneer", {{Kind::Cannoneer, 4, "7"}}, {"Shrapnel_enemy", "hit by blast"}},
    {"Shambler", {{Kind::Shambler, 1, "22"}}, {"Walk", "Attack1", "Attack2", "claw mark", "hit by claw"}},
    {"Runner", {{Kind::Runner, 3, "-1"}}, {"Run", "hit by claw"}},
    {"Bloater", {{Kind::Bloater, 2, "23"}}, {"Swell", "hit by acid", "won"}},
    {"RiotZombie", {{Kind::RiotZombie, 2, "23"}}, {"Strike", "hit by blow", "hit by claw"}},
    {"Spitter", {{Kind::Spitter, 2, "3"}}, {"Spit", "SprayVenom", "hit by acid"}},
};

// Polls the battle on each step and adds what it finds to `seen`, beside the events that
// WatchBattle counts there. The test can therefore look up a pose, a state and a hit in the same
// way.
class KindsTest : public FieldTest, public testing::WithParamInterface<Signature> {
protected:
    void Observe() {
        const EnemyModel& unit = Enemy(1);
        NotePoses(unit);
        const engine::Vec3 place = unit.GetNode()->Position();
        // A unit that hides is moved far below the ground, so its height gives it away.
        Note("vanished", unit.Loaded() && place.y < -900);
        // Being within 4 metres of the role is taken as proof of the leap.
        Note("leapt", unit.Loaded() && engine::Distance(place, Role().GetNode()->Position()) < 4);
        Note("axe hit", engine::Scene::Find("BossUI/Axe"));
        // Both are required: a line drawn under this unit, and a node of that name in the scene.
        Note("laser", unit.GetNode()->GetInChildren<engine::LineRenderer>() && Shows("Laser2"));
        // Null when the row has no person, as is the enemy below when there is no second row.
        if (const EnemyModel* person = Spawner().GetPeople("1")) ObservePerson(*person);
        if (EnemyModel* ally = Spawner().GetEnemy("2")) ObserveAlly(*ally);
    }

    void ObservePerson(const EnemyModel& person) {
        NotePoses(person);
        Note("person hurt", person.Enemy_CurrentHp() < person.enemy_HP);
        // Asks for the exact parking place, and only of a loaded unit, so that one not yet in play
        // doesn't count as gone.
        Note("person gone", person.Loaded() && person.GetNode()->Position() == EnemyModel::kParked);
    }

    /// Wounds the ally once, to give a healer work.
    void ObserveAlly(EnemyModel& ally) {
        // The exchange is reached only once the ally is loaded, so the wound is neither spent too
        // early nor dealt twice.
        if (ally.Loaded() && !std::exchange(m_wounded, true)) ally.SetEnemy_CurrentHp(ally.enemy_HP / 2);
        // Before the wound a full ally is also above half, hence the flag. With 100 points it is
        // set to 50, and 51 already counts as healed.
        Note("healed", m_wounded && ally.Enemy_CurrentHp() > ally.enemy_HP / 2);
        Note("shielded", ally.State() == EnemyModel::E_ENEMY_STATE::Invincible);
    }

    void NotePoses(const EnemyModel& unit) {
        // Loaded is asked before the animator is touched, again for each of the three layers.
        for (int layer = 0; layer < 3 && unit.Loaded(); ++layer)
            Note(std::string(unit.m_animator->CurrentState(layer)), true);
    }
    // Adds one for each step in which the act holds, so the number tells how long rather than how
    // often; compare it only with zero. An act that doesn't happen still gets its zero entry.
    void Note(const std::string& act, bool happens) { seen[act] += happens; }
    static bool Shows(const std::string& name) {
        // A node made from a template bears the suffix, one placed in the scene does not.
        return engine::Scene::Find(name) || engine::Scene::Find(name + "(Clone)");
    }

private:
    bool m_wounded = false;
};

TEST_P(KindsTest, ShowsItsSignature) {
    const Signature& kind = GetParam();
    Fight(kind.rows, kind.mode);

    // A copy that shrinks as acts are seen; what is left at the end is the failure message.
    std::vector<std::string> missing = kind.acts;
    // A multimap, since several acts may begin on the same frame.
    std::multimap<int, std::string> pictures;  // By frame: an act looks best a moment after it begins.
    int frame = 0;
    Until(
        [&] {
            // Repeated about once a second of steps, so that the role stands up again if it has
            // crouched, and held back until the controls are there.
            if (++frame % 60 == 0 && Shows("joyStickControl")) engine::EventBus::Send(game::EventName::CROUCH, false);
            Observe();
            std::erase_if(missing, [&](const std::string& act) {
                if (seen[act] == 0 && !Shows(act)) return false;
                // An act first seen on frame 100 is pictured on frame 120. The frame grows by one
                // per call, so the exact match below can't be skipped.
                pictures.emplace(frame + 20, act);
                return true;
            });
            while (const auto due = pictures.extract(frame)) Picture(std::string(kind.name) + " " + due.mapped());
            // Waits for the pictures too, or those of the last acts would be lost.
            return missing.empty() && pictures.empty();
        },
        90);
    // Compared with an empty list, not merely tested for emptiness, so that a failure prints the
    // missing acts by name.
    EXPECT_EQ(missing, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Every, KindsTest, testing::ValuesIn(kSignatures),
                         [](const auto& info) { return info.param.name; });

}  // namespace
