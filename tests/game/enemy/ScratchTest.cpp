/*
 * Prints measurements for a reader and sets no expectations of its own beyond those inside Fight.
 * The first test gives the health that the role loses per second to each kind of unit, standing
 * and then crouching. The second fights a set of cases in each of seventeen arenas and gives the
 * time until the hit or broken rule that each case waits for. Both start a fresh battle for every
 * figure and begin their lines with RATE.
 */
#include "FieldTest.h"
#include "engine/base/Time.h"
using namespace game;
using Scratch = FieldTest;
TEST_F(Scratch, Rates) {
    const std::pair<const char*, WaveRow> rows[] = {{"rifle16", {Kind::Rifleman, 2, "3|2"}},
                                                    {"rifle25", {Kind::Rifleman, 4, "7|6"}},
                                                    {"rifle38", {Kind::Rifleman, 5, "10|11"}},
                                                    {"medic", {Kind::Medic, 4, "7"}},
                                                    {"sniper", {Kind::Sniper, 7, "13"}},
                                                    {"gren", {Kind::Grenadier, 2, "3"}},
                                                    {"gunner", {Kind::Gunner, 4, "7"}},
                                                    {"rocket", {Kind::Rocketeer, 4, "7"}},
                                                    {"cannon", {Kind::Cannoneer, 4, "7"}},
                                                    {"drone", {Kind::Drone, 10, "31|33"}},
                                                    {"rdrone", {Kind::RocketDrone, 10, "31|33"}},
                                                    {"shambler", {Kind::Shambler, 1, "22"}},
                                                    {"runner", {Kind::Runner, 1, "22"}},
                                                    {"riot", {Kind::RiotZombie, 1, "22"}},
                                                    {"spit", {Kind::Spitter, 2, "3"}},
                                                    {"king", {Kind::King, 10, "25"}},
                                                    {"cowboy", {Kind::Cowboy, 10, "25|22|24"}},
                                                    {"phantom", {Kind::Phantom, 10, "25|22|24"}},
                                                    {"abom", {Kind::Abomination, 10, "25"}}};
    for (auto& [name, row] : rows) {
        printf("RATE %s", name);
        for (bool crouch : {false, true}) {
            Fight({row});
            // These first 20 seconds are left out of the figure.
            Wait(20);
            int lost = 0, f = 0;
            // Calls WaitFor directly, because Until would restore the health before this condition
            // could read the loss.
            Game().WaitFor(
                [&] {
                    if (++f % 30 == 0) engine::EventBus::Send(EventName::CROUCH, crouch);
                    // Counts from a full health of 500 and refills at once, so each step adds only
                    // its own loss: 480 left adds 20. If the full health were another number, each
                    // step would add the difference.
                    lost += 500 - Role().Hero_CurHP();
                    Role().ChangeHp(9999);
                    return false;
                },
                120);
            // An average over the 120 seconds measured, so 600 points lost print as 5.0.
            printf(" %.1f", lost / 120.f);
        }
        printf("\n");
    }
}
TEST_F(Scratch, Arenas) {
    std::vector<std::string> names{"Base"};
    // Eight places with two arenas each, and "Base" before them.
    for (const char* p : {"Desert", "Town", "Port", "Jungle", "Rail", "Snow", "Hospital", "Refinery"})
        for (const char* n : {"1", "2"}) names.push_back(std::string(p) + n);
    struct Case {
        const char* name;
        WaveRow row;
        // A label in `seen`, spelt just as WatchBattle counts it.
        const char* want;
        Mode::E_MODE mode = Mode::NORMAL;
    };
    const Case cases[] = {
        {"runner", {Kind::Runner, 5, "-1"}, "hit by claw"},
        {"riot", {Kind::RiotZombie, 1, "21"}, "hit by blow"},
        {"sniper13", {Kind::Sniper, 7, "13"}, "hit by bullet"},
        {"sniper14", {Kind::Sniper, 8, "14"}, "hit by bullet"},
        {"shell", {Kind::Cannoneer, 3, "5"}, "hit by blast"},
        {"rocket", {Kind::Rocketeer, 6, "12"}, "hit by blast"},
        {"rdrone", {Kind::RocketDrone, 10, "31|33"}, "hit by blast"},
        {"king", {Kind::King, 10, "25"}, "hit by blow"},
        {"kidnap", {.kind = Kind::Kidnapper, .spawn = 3, .person = Kind::Hostage}, "rule broken", Mode::SAVE_PEOPLE},
        {"fug", {Kind::Fugitive, 1, "41|43|45"}, "rule broken", Mode::DARK_KILL},
        {"escort",
         {.kind = Kind::Gunner,
          .spawn = 4,
          .places = "7",
          .tier = 9,
          .person = Kind::Escort,
          .personSpawn = 1,
          .personPlaces = "42"},
         "rule broken",
         Mode::GUARD}};
    for (auto& n : names) {
        printf("RATE %s:", n.c_str());
        for (auto& c : cases) {
            // The time scale is global and would carry over from the battle before.
            engine::Time::SetScale(1);
            // This cell takes precedence over the "Range" that Fight would fill in.
            Fight({c.row}, c.mode, {{"playscene", n}});
            int f = 0;
            bool ok = Until(
                [&] {
                    if (++f % 60 == 0 && engine::Scene::Find("joyStickControl"))
                        engine::EventBus::Send(EventName::CROUCH, false);
                    // A single picture of the king in three of the arenas, on the two hundredth
                    // step; without ENEMY_SHOTS nothing is saved.
                    if (f == 200 && c.row.kind == Kind::King && (n == "Desert1" || n == "Town1" || n == "Port1"))
                        Picture("king " + n);
                    return seen[c.want] > 0;
                },
                70);
            // A whole-number division, so 150 steps print as 2. A case that doesn't get there
            // within 70 seconds prints -1.
            printf(" %s=%d", c.name, ok ? f / 60 : -1);
        }
        printf("\n");
    }
}
