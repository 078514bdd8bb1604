/*
 * Judges whether the player is stuck and whether the balances make sense. FindDeadEnd counts its
 * own calls since the game was last in the open, and IsTimeToLeave only reads that count, so
 * FindDeadEnd must run once per action: from 81 on it is time to leave, and 331 is a dead end.
 * FindBadBalance stands apart from the count.
 */
#include "playtest/monkey/Watchdog.h"

#include <fmt/format.h>

#include "engine/base/Time.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Scene.h"
#include "game/menu/tutorial/GuideManager.h"
#include "game/profile/PlayerDataManager.h"
#include "game/profile/energy/EnergyMgr.h"
#include "game/profile/items/ItemManager.h"
#include "playtest/Session.h"

namespace playtest {

using namespace engine;
using namespace game;

namespace {

constexpr int kActionsToExplore = 80;
constexpr int kActionsToLeave = 250;
/// Longer than the kill camera and any close-up.
constexpr float kSecondsToSettle = 15;
/// More of an item than any run can come by, unless a count has wrapped.
constexpr int kMostItems = 100'000'000;

}  // namespace

std::optional<std::string> Watchdog::FindDeadEnd() {
    m_actionsAway = IsInTheOpen() ? 0 : m_actionsAway + 1;
    if (m_actionsAway > kActionsToExplore + kActionsToLeave) {
        return fmt::format("no way out in {} at time scale {}", Scene::Name(), Time::Scale());
    }
    // Slow motion and pauses that end by themselves get up to 15 seconds to pass, and the state is
    // then judged afresh.
    m_session.WaitFor([&] { return !WrongTimeScale(); }, kSecondsToSettle);
    return WrongTimeScale();
}

bool Watchdog::IsTimeToLeave() const {
    return m_actionsAway > kActionsToExplore;
}

bool Watchdog::IsInTheOpen() {
    if (Scene::Name() != "MenuScene" && !Scene::Name().starts_with("PlayScene")) return false;
    const GuideManager& tutorial = GuideManager::Instance();
    // A tutorial step that changed since the last look counts as progress and resets the count;
    // the same step seen again does not. Other scenes return before this, so a step that changes
    // there is noticed later.
    if (std::exchange(m_tutorialStep, tutorial.GetCurrentID()) != tutorial.GetCurrentID()) return true;
    if (tutorial.isGuide()) return false;
    return m_session.Reachable("Imagefuc5") || (m_session.Reachable("fireButton") && Time::Scale() > 0);
}

std::optional<std::string> Watchdog::WrongTimeScale() const {
    const float scale = Time::Scale();
    // Comes before the test for scale 1, since a battle that runs behind the pause panel is wrong
    // at normal speed too, even in the tutorial.
    if (scale > 0 && m_session.Reachable("resumeGame")) return "the battle runs behind the pause panel";
    if (scale == 1 || GuideManager::Instance().isGuide()) return std::nullopt;
    // Pop-ups may stop time, and they cover these.
    for (const char* control : {"startGame", "BackBtn", "fireButton"}) {
        if (m_session.Reachable(control)) return fmt::format("{} runs at time scale {}", Scene::Name(), scale);
    }
    return std::nullopt;
}

std::optional<std::string> Watchdog::FindBadBalance() const {
    const auto& energy = EnergyMgr::Instance().m_myData;
    if (!energy) return std::nullopt;
    const PlayerDataManager& profile = PlayerDataManager::GetInstance();
    const struct {
        const char* key;
        int value, cap;
    } balances[] = {{"PlayerInfo_m_GoldMoney", profile.GoldMoney(), GameDefine::MONEY_UP_LINE},
                    {"PlayerInfo_m_Diamonds", profile.Diamonds(), GameDefine::MONEY_UP_LINE},
                    {"EnergyData_m_curEnergy", energy->m_curEnergy, energy->m_saveLimit}};
    for (const auto& [key, value, cap] : balances) {
        // The live value serves as the default, so a key that was never stored counts as matching.
        const int stored = SettingsStore::Get().GetInt(key, value);
        if (value < 0 || value > cap || value != stored)
            return fmt::format("{} is {}, stored as {}", key, value, stored);
    }

    const ItemManager& bag = ItemManager::instance();
    // These are pointers because a list of the maps themselves would copy them.
    for (const auto* group : {&bag.m_dicTacticItems, &bag.m_dicWeaponItems, &bag.m_dicWarMedal, &bag.m_dicSpecialClip,
                              &bag.m_dicAvatarBomb}) {
        for (const auto& [id, stack] : *group) {
            const int count = stack->getNum();
            if (count < 0 || count > kMostItems) return fmt::format("the bag holds {} of item {}", count, id);
        }
    }
    return std::nullopt;
}

}  // namespace playtest
