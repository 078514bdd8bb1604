/*
 * Plays the story in one session as a new player would, from the tutorial through each level in
 * order, and reports how far that got. PlayCampaign calls Begin once and then Clear for each
 * level; Clear calls Play, and after a setback first has an earlier level replayed to earn more.
 * Play spends what was earned, fights, and keeps the counts of battles, defeats and plays that
 * steer the next choice. A Failure ends the run but not the report.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <ranges>

#include "game/enemy/EnemyBornManager.h"
#include "game/menu/WeaponDataManager.h"
#include "game/profile/PlayerDataManager.h"
#include "game/profile/items/ItemManager.h"
#include "game/profile/save/SaveManager.h"
#include "playtest/Commands.h"
#include "playtest/Memory.h"
#include "playtest/bot/TutorialFollower.h"
#include "playtest/pilot/Pilot.h"
#include "playtest/pilot/Rewards.h"
#include "playtest/pilot/Shopping.h"

namespace playtest {

using namespace game;

namespace {

// The allowance for the whole campaign, tutorial battles and replays included, not for one level.
constexpr int kMostBattles = 200;
constexpr int kLevelsWorthReplaying = 10;
constexpr int kAllStars = 3;

bool IsWon(int level) {
    return SaveManager::Instance().loadLevelStatusForLevel(level) == LevelData::FinishLevel;
}

int StarsOf(int level) {
    return SaveManager::Instance().loadLevelStarForLevel(level);
}

/// As "1103:5,5,4,4,4,4,4": the gun and its parts' levels.
std::string DescribeGun(const GameDefine::P_WeaponData& slot) {
    // An empty slot has no parts to ask about.
    if (slot.m_weaponID <= 0) return "-";
    const int gun = slot.m_weaponID / 1000;
    std::vector<int> levels;
    for (int part = 0; part < WeaponDataManager::WEAPONPARTALLNUM; ++part) {
        levels.push_back(WeaponDataManager::instance().GetPartID(gun, part) % 100);
    }
    return fmt::format("{}:{}", gun, fmt::join(levels, ","));
}

std::string DescribeGear() {
    const PlayerDataManager& profile = PlayerDataManager::GetInstance();
    std::vector<int> equipment;
    for (int piece : profile.P_playerData.m_equipID) equipment.push_back(piece % 100);
    // The full number held, unlike in Gear::Held, which stops at three.
    const auto held = [](int item) { return ItemManager::instance().getItemNumById(item); };
    return fmt::format("hero={} assault={} sniper={} machine={} equipment={} items={},{},{} gold={} diamonds={}",
                       profile.GetPlayerLevel(), DescribeGun(profile.P_weaponData[0]),
                       DescribeGun(profile.P_weaponData[1]), DescribeGun(profile.P_weaponData[2]),
                       fmt::join(equipment, ","), held(401), held(402), held(403), profile.GoldMoney(),
                       profile.Diamonds());
}

/// A new player's way through the story.
class Campaign {
public:
    explicit Campaign(Session& session) : m_session(session), m_pilot(session) {}

    /// From launch to the main menu, by way of the tutorial and its battles.
    void Begin() {
        engine::Handle<EnemyBornManager> battle;
        // Passed as the tutorial's stopping condition, but it always returns false: it only
        // watches. While the handle is set, the battle has been counted already; a new one is
        // counted when the handle is empty and a manager exists.
        const auto countBattles = [&] {
            if (battle || !(battle = EnemyBornManager::Instance())) return false;
            ++m_battles;
            m_par[GlobalData::levelNum()] = Gear::Held();
            return false;
        };
        if (m_session.Options().tutorial) FollowTutorial(m_session, countBattles);
        m_pilot.GoHome();
    }

    /// Plays the level until it is won, with a replay of an earlier one after each defeat. False when the allowance of
    /// battles runs out first.
    bool Clear(int level) {
        m_defeats = 0;
        // The first pass goes straight to the level, and each later one replays an earlier level
        // first. A level that the tutorial has already won is not played at all.
        for (bool isRetry = false; !IsWon(level); isRetry = true) {
            if (isRetry && level > 1) Play(LevelToReplay(level));
            Play(level);
            // Tested after both battles of a pass, so a retry begun at 199 ends at 201. The return
            // below then refuses the win, while a win in battle 200 still counts.
            if (m_battles >= kMostBattles) break;
        }
        return IsWon(level) && m_battles <= kMostBattles;
    }

    int Battles() const { return m_battles; }

    /// The gear with which each level was first won, in the form of par.csv.
    void WritePar(const std::string& file) const {
        std::ofstream out(file);
        out << Gear::kHeading << '\n';
        for (const auto& [level, gear] : m_par) out << gear.Row(level) << '\n';
        // The flush brings out a failed write as well as a file that could not be opened.
        if (!out.flush()) throw Failure("cannot write " + file);
    }

private:
    /// Of the latest levels, the one least often played: first those with stars to gain, then those that pay best.
    int LevelToReplay(int before) {
        // The end is exclusive: before level 15 the choice is 5 to 14, before level 4 it is 1 to
        // 3. `before` must be above 1, since the minimum of an empty range is undefined.
        const auto recent = std::views::iota(std::max(1, before - kLevelsWorthReplaying), before);
        // Tuples compare from the left and false sorts before true. If levels 3 and 4 were played
        // once each and only 4 has all its stars, 3 is chosen; if both have them, -level makes it
        // 4.
        return std::ranges::min(
            recent, {}, [&](int level) { return std::tuple(m_plays[level], StarsOf(level) == kAllStars, -level); });
    }

    /// Does not fight a level whose conditions are not met.
    void Play(int level) {
        // Rewards and medals come first so that their yield can be spent on gear at once. The flag
        // for ImproveGear is true from the second defeat on this level.
        ClaimRewards(m_pilot);
        SellMedals(m_pilot);
        ImproveGear(m_pilot, m_defeats > 1);
        m_pilot.RestFor(level);
        m_pilot.ChooseLevel(level);
        if (m_pilot.IsLevelBarred()) {
            // Level 1 has nothing before it to replay, so trying again would go round for ever
            // without a battle being counted. For a later level the caller's next pass replays an
            // earlier one, which may lift the bar.
            if (level == 1 || IsWon(level)) throw Failure(fmt::format("level {} is barred for good", level));
            return fmt::print("level={} barred\n", level);
        }
        m_pilot.StartLevel([&] { BuySupplies(m_pilot); });

        // Each attempt overwrites the one before, so the gear of the winning attempt remains.
        // Replays of won levels leave it alone. It is taken before the fight, as is the
        // description below, to show what the player went in with.
        if (!IsWon(level)) m_par[level] = Gear::Held();
        const std::string gear = DescribeGear();
        const FightResult result = Fight(m_session);
        if (result.outcome == Outcome::Stuck) throw Failure(fmt::format("level {} is stuck", level));
        m_pilot.LeaveBattle();
        ++m_plays[level];
        // Replayed levels are already won, so only defeats on the level being cleared add up here.
        if (!IsWon(level)) ++m_defeats;
        fmt::print("battle={} level={} {} seconds={:.0f} stars={} lowest_health={:.0f} {} peak_rss_mb={}\n",
                   ++m_battles, level, NameOf(result.outcome), result.seconds, StarsOf(level),
                   result.lowestHealth * 100, gear, PeakMegabytes());
        // Output to a pipe or file is held in a buffer; without this, the lines would come late
        // and be lost in a crash.
        std::fflush(stdout);
    }

    Session& m_session;
    Pilot m_pilot;
    // Only battles fought through Play; those of the tutorial are not included.
    std::map<int, int> m_plays;  ///< By level.
    std::map<int, Gear> m_par;   ///< By level.
    int m_battles = 0;
    int m_defeats = 0;  ///< On the level being cleared.
};

}  // namespace

bool PlayCampaign(const SessionOptions& options, const CampaignOptions& plan, engine::Value& report) {
    Session session(options);
    Campaign campaign(session);
    int cleared = 0;
    try {
        // Levels are cleared strictly in order, so `cleared` is both the count and the number of
        // the last level won.
        campaign.Begin();
        while (cleared < plan.lastLevel && campaign.Clear(cleared + 1)) ++cleared;
    } catch (const Failure& failure) {
        // Caught here so that the gear table and the report still cover the levels reached. The
        // session lives outside the try block and can still give a screenshot.
        fmt::print(stderr, "failed: {}\n", failure.what());
        if (!plan.failureShot.empty()) session.Screenshot(plan.failureShot);
    }

    if (!plan.parFile.empty()) campaign.WritePar(plan.parFile);
    report.Set("cleared", cleared);
    report.Set("battles", campaign.Battles());
    report.Set("errors", static_cast<int>(session.Errors().size()));
    report.Set("peak_rss_mb", PeakMegabytes());
    return session.Errors().empty() && cleared == plan.lastLevel;
}

}  // namespace playtest
