/*
 * Counts the level's time limit down by the game clock, one second per tick, and keeps the time
 * used for the statistics when GAME_END comes. Zero seconds left is both the moment of failure and
 * the sign that the clock stands still.
 */
#include "game/hud/status/PlayTimeCount.h"

#include <fmt/format.h>

#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "game/battle/rules/GameStatistics.h"
#include "game/core/EventName.h"
#include "game/core/GlobalData.h"
#include "game/core/Logger.h"
#include "game/data/Tables.h"

namespace game {

using namespace engine;

void PlayTimeCount::OnCreate() {
    Listen(EventName::GAME_END, &PlayTimeCount::sendCostTime);
}

void PlayTimeCount::OnFirstFrame() {
    m_time = Time::Now();
    // Returning here or at the error below leaves the seconds at 0, so OnLateFrame never ticks and
    // no failure is sent.
    if (GlobalData::CurModeType() == EN_MODETYPE::E_Infinite) return GetNode()->Parent()->SetActive(false);

    const int row = GlobalData::levelNum() - 1;
    if (row < 0 || row >= level::Instance().num()) {
        return Logger::LogError(fmt::format("level {} has no time limit", GlobalData::levelNum()));
    }
    maxTime = m_secondsLeft = std::max(0, level::Instance().getInt(row, "time"));
    showTime();
}

void PlayTimeCount::OnLateFrame() {
    if (m_secondsLeft == 0 || Time::Now() < m_time + 1) return;
    // Adding 1 instead of taking the present time keeps the ticks from drifting; after a long
    // frame it catches up one second per frame.
    m_time += 1;
    timeCount();
}

void PlayTimeCount::timeCount() {
    --m_secondsLeft;
    showTime();
}

void PlayTimeCount::showTime() {
    // 125 seconds read "2 : 05".
    GetNode()->Require<Text>()->SetText(fmt::format("{} : {:02}", m_secondsLeft / 60, m_secondsLeft % 60));
    if (m_secondsLeft == 0) EventBus::Send(EventName::GAMEFAIL_NODEAD);
}

void PlayTimeCount::sendCostTime() {
    GameStatistics::setCostTime(GetCostTime());
}

}  // namespace game
