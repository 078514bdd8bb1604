/*
 * Runs a battle frame by frame: the tutorial follower or the bot acts, the session steps, and the
 * frame is recorded. At intervals the loop also looks for an ending and for a pop-up to close. The
 * bot's fingers are lifted before anything else taps.
 */
#include "playtest/bot/Battle.h"

#include <fmt/format.h>

#include <bit>
#include <filesystem>

#include "engine/base/Time.h"
#include "engine/scene/Scene.h"
#include "game/core/EventName.h"
#include "game/enemy/EnemyBornManager.h"
#include "game/enemy/EnemyModel.h"
#include "game/player/role/PlayerData.h"
#include "game/profile/gear/HeroData.h"
#include "playtest/Session.h"
#include "playtest/bot/Bot.h"
#include "playtest/bot/TutorialFollower.h"
#include "playtest/pilot/Closers.h"

namespace playtest {

using namespace engine;
using namespace game;

namespace {

constexpr int kFramesPerShot = 240;
// An ending is looked for only this often, so a fight can run up to 14 frames past it.
constexpr int kFramesPerGlance = 15;

void Record(FightResult& result) {
    const PlayerData* player = EventBus::Ask(EventName::GETPLAYERDATA);
    if (!player || !player->HeroData1()) return;
    const float health = static_cast<float>(player->Hero_CurHP()) / player->HeroData1()->GetHeroMaxHP();
    // The upper bound is the lowest share so far, so the value can only fall: 0.6 followed by 0.8
    // stays 0.6.
    result.lowestHealth = std::clamp(health, 0.f, result.lowestHealth);

    // Works on the bits of each float, so even a tiny difference between two runs shows. The
    // multiplication makes the order of the values count, and so the order of the enemies.
    const auto mix = [&](std::initializer_list<float> values) {
        for (float value : values)
            result.stateHash = (result.stateHash ^ std::bit_cast<std::uint32_t>(value)) * 0x100000001b3ull;
    };
    mix({health, player->m_cureentOrAngles.x, player->m_cureentOrAngles.y});
    for (const Node* enemy : EnemyBornManager::Instance()->GetActiveEnemys()) {
        mix({enemy->Position().x, enemy->Position().z, enemy->Get<EnemyModel>()->Enemy_CurrentHp()});
    }
}

std::optional<Outcome> Ending() {
    // A false isFade counts as a win even with no board up.
    if (Scene::Find("resultSucessImage") || !EnemyBornManager::isFade) return Outcome::Won;
    // The endless board is how every endless run ends, which is by dying.
    if (Scene::Find("resultFailImage") || Scene::Find("resultSucessImage2")) return Outcome::Lost;
    return std::nullopt;
}

}  // namespace

const char* NameOf(Outcome outcome) {
    return outcome == Outcome::Won ? "won" : outcome == Outcome::Lost ? "lost" : "stuck";
}

FightResult Fight(Session& session, const FightOptions& options) {
    if (!EnemyBornManager::Instance()) throw Failure("there is no battle to fight");
    if (!options.shots.empty()) std::filesystem::create_directories(options.shots);
    // The frame count is part of the seed, so the bot repeats its choices only for a fight begun
    // on the same frame with the same application seed.
    Bot bot(session, session.Options().application.seed + Time::FrameCount(), options.gun);
    TutorialFollower follower(session);
    FightResult result;
    const float start = Time::RealNow();

    // Counting from 1 puts the first screenshot at frame 240 and not at the start. If the time
    // runs out or the enemy manager goes, the outcome keeps its initial value, Stuck.
    for (int frame = 1; result.seconds < options.patience && EnemyBornManager::Instance(); ++frame) {
        if (!options.idle && follower.WantsToAct()) {
            bot.Rest();
            follower.Act();
        }
        if (!options.idle) {
            // A player reads what a lesson asks before he goes on fighting.
            if (follower.IsTeaching()) {
                bot.Rest();
            } else {
                bot.Act();
            }
        }
        session.Step();
        if (options.everyFrame) options.everyFrame();
        Record(result);
        result.seconds = Time::RealNow() - start;
        if (!options.shots.empty() && frame % kFramesPerShot == 0) {
            session.Screenshot(fmt::format("{}/{:03.0f}.png", options.shots, result.seconds));
        }
        if (frame % kFramesPerGlance != 0) continue;
        // The caller's condition goes first, so it gives a win whatever board is showing.
        if (const auto ending = options.stopEarly && options.stopEarly() ? Outcome::Won : Ending()) {
            result.outcome = *ending;
            break;
        }
        // Comes after the test for an ending, so a result board ends the fight before its closer
        // could be tapped. The tap steps frames of its own, which are not recorded.
        if (const Node* closer = PopUpCloser(session)) {
            bot.Rest();
            session.Tap(*closer);
        }
    }
    return result;
}

}  // namespace playtest
