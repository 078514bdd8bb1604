/*
 * Plays an endless run up to a wanted number of levels, then loses on purpose and checks that the
 * ranking shows the final score. Gear and checkpoint are put in the save after the title scene has
 * come up and before the run starts. Values go into the report as they become known, so a later
 * Failure leaves the earlier ones there.
 */
#include "game/battle/rules/EndlessCalculation.h"
#include "game/core/GlobalData.h"
#include "game/economy/live/RankManager.h"
#include "game/profile/save/SaveManager.h"
#include "playtest/Commands.h"
#include "playtest/Shortcuts.h"
#include "playtest/pilot/Pilot.h"

namespace playtest {

using namespace game;

bool PlayEndless(SessionOptions options, int levels, int checkpoint, const Gear& gear, FightOptions fight,
                 engine::Value& report) {
    options.tutorial = false;
    Session session(options);
    session.UntilScene("TitleScene");
    gear.Grant();
    if (checkpoint > 0) SaveManager::Instance().SaveMaxInfinite(checkpoint);
    Pilot pilot(session);
    pilot.StartEndless(checkpoint > 0);
    // Without a checkpoint the count must be 0, so this also catches a run that wrongly continues.
    if (GlobalData::InfiniteLevelCount != checkpoint) throw Failure("the run did not start from the checkpoint");

    // Scaled by the levels still to play: from checkpoint 20 to level 50 the bot gets 30 times the
    // patience.
    fight.patience *= static_cast<float>(levels - checkpoint);
    fight.stopEarly = [&] { return GlobalData::InfiniteLevelCount >= levels; };
    const FightResult result = Fight(session, fight);
    const int cleared = GlobalData::InfiniteLevelCount;
    report.Set("cleared", cleared);
    report.Set("seconds", static_cast<int>(result.seconds));
    if (result.outcome == Outcome::Stuck) throw Failure("the run is stuck");
    // A run only ends in defeat, so the player who has had enough stops fighting.
    if (result.outcome == Outcome::Won) Fight(session, {.idle = true});

    // Read before leaving the battle, to be compared with the ranking afterwards.
    const int score = EndlessCalculation::Instance()->FinalScore();
    pilot.LeaveBattle();
    pilot.OpenRanking();
    const bool isRanked = session.TextOf("highestScore/scoreText") == std::to_string(score);

    report.Set("score", score);
    report.Set("rank", RankManager::Instance().PlayerRankData.m_rank);
    report.Set("errors", static_cast<int>(session.Errors().size()));
    if (!isRanked) throw Failure("the ranking does not show the score");
    return session.Errors().empty() && cleared >= levels;
}

}  // namespace playtest
