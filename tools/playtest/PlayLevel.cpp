/*
 * Sets up a save that has reached one level, fights that level once and reports the result. The
 * title scene must have come up before the gear is granted and the earlier levels are marked as
 * cleared, and both must be done before the pilot chooses the level.
 */
#include <fmt/format.h>

#include "game/battle/rules/GameModeManager.h"
#include "game/battle/rules/MissionInfo.h"
#include "game/data/Tables.h"
#include "game/profile/save/SaveManager.h"
#include "playtest/Commands.h"
#include "playtest/Shortcuts.h"
#include "playtest/pilot/Pilot.h"

namespace playtest {

namespace {

// Gives the numbers of the objectives met, so [1,3] means that the second was missed. Their
// columns in the level table are named like "obj_2_type" and "obj_2_param".
engine::Value ObjectivesMet(int level) {
    engine::Value met = engine::Value::Array();
    for (int number = 1; number <= 3; ++number) {
        const auto cell = [&](const char* column) {
            return game::level::Instance().getIntById(level, fmt::format("obj_{}_{}", number, column));
        };
        if (game::MissionInfo::isFinishMission(cell("type"), static_cast<float>(cell("param")))) met.Append(number);
    }
    return met;
}

}  // namespace

bool PlayLevel(SessionOptions options, int level, const Gear& gear, const FightOptions& fight, engine::Value& report) {
    // Indexed by the value of GameMode(), so the order must follow that of the modes.
    constexpr const char* kModeNames[] = {"", "NORMAL", "BUST", "SAVE_PEOPLE", "DARK_KILL", "GUARD", "BOSS"};
    constexpr float kBoardSeconds = 8;

    options.tutorial = false;
    Session session(options);
    session.UntilScene("TitleScene");
    gear.Grant();
    ClearLevelsBefore(level);
    Pilot pilot(session);
    pilot.ChooseLevel(level);
    pilot.StartLevel();
    const FightResult result = Fight(session, fight);
    // The stars and objectives below are read only after this pause.
    session.Wait(kBoardSeconds);

    report.Set("level", level);
    report.Set("mode", kModeNames[game::GameModeManager::GameMode()]);
    report.Set("outcome", NameOf(result.outcome));
    report.Set("stars", game::SaveManager::Instance().loadLevelStarForLevel(level));
    report.Set("objectives", ObjectivesMet(level));
    report.Set("seconds", static_cast<int>(result.seconds));
    // A fraction becomes a whole percentage, cut off rather than rounded: 0.375 gives 37.
    report.Set("lowest_health", static_cast<int>(result.lowestHealth * 100));
    report.Set("errors", static_cast<int>(session.Errors().size()));
    // Padded to 16 hexadecimal digits, so 255 reads 00000000000000ff.
    report.Set("state_hash", fmt::format("{:016x}", result.stateHash));
    return session.Errors().empty() && result.outcome == (fight.idle ? Outcome::Lost : Outcome::Won);
}

}  // namespace playtest
