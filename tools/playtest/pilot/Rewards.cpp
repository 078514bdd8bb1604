/*
 * Visits the menu's give-away screens through the pilot's taps and claims what is waiting there.
 * ClaimRewards goes home before each of its four claimers, since they look for their markers or
 * open their screens from there. Missions, online time and activities return before any tap if
 * their marker is missing, and share TapAll to empty a list. Chests are worked out from the save
 * instead. SellMedals stands apart and lets the bag's medal group decide how often to sell.
 */
#include "playtest/pilot/Rewards.h"

#include <fmt/format.h>

#include "engine/scene/Scene.h"
#include "game/profile/items/ItemManager.h"
#include "game/profile/save/SaveManager.h"
#include "playtest/pilot/Pilot.h"

namespace playtest {

using namespace engine;
using namespace game;

namespace {

constexpr float kListSeconds = 1;  ///< For a list's rows to have appeared.

/// Taps every shown control of that name, until none is left; `confirm` closes what each tap opens.
void TapAll(Pilot& pilot, std::string_view control, std::string_view confirm = {}) {
    // A claim has to take its button away, so that the next search finds another one. If one
    // stays, the search that follows the 100th claim throws instead of looping forever.
    constexpr int kMostClaims = 100;
    for (int claims = 0; const Node* button = Scene::Find(control); ++claims) {
        if (claims == kMostClaims) throw Failure(button->Path() + " can be claimed without end");
        pilot.Tap(*button);
        if (!confirm.empty()) pilot.Tap(confirm);
    }
}

void ClaimMissions(Pilot& pilot) {
    if (!Scene::Find("missionNewMess")) return;
    pilot.Open(MenuScreen::Missions);
    for (const char* tab : {"BottomBoard/Mission1", "BottomBoard/Mission2"}) {
        pilot.Tap(tab);
        pilot.Pause(kListSeconds);
        TapAll(pilot, "StatePanel/State1", "AwardPop/closeButton");
    }
}

void ClaimOnlineTime(Pilot& pilot) {
    if (!Scene::Find("OnlineTimeButton/TipImg")) return;
    pilot.Tap("OnlineTimeButton");
    pilot.Pause(kListSeconds);
    TapAll(pilot, "UnGetButton");
}

void ClaimActivities(Pilot& pilot) {
    if (!Scene::Find("PresentCenter/TipImg")) return;
    pilot.Tap("PresentCenter");
    pilot.Tap("ActToggle");
    pilot.Pause(kListSeconds);
    for (const Node* mark : FindAll("Red")) {
        // The mark itself is not the control: its parent is the item to tap, and marks under other
        // parents are passed over.
        if (!mark->Parent()->Name().starts_with("ActItem")) continue;
        pilot.Tap(*mark->Parent());
        TapAll(pilot, "GetButton");
    }
}

void ClaimChests(Pilot& pilot) {
    constexpr int kChestTaken = 2;
    SaveManager& save = SaveManager::Instance();
    const ModeData& story = save.Progress(EN_MODETYPE::E_Adventure);
    // Only finished chapters within LevelCount count: if a chapter had 10 levels, a LevelCount of
    // 25 would give chapters 1 and 2.
    for (int chapter = 1; chapter * GlobalData::LEVELS_PER_CHAPTER <= story.LevelCount; ++chapter) {
        const bool isEarned = story.GetPassLevelStart(chapter) == story.GetCurChapterAllStart(chapter);
        if (!isEarned || save.GetChapterDimandFlag(chapter) == kChestTaken) continue;
        // The chapter's last level brings the map to the page whose star award is wanted.
        pilot.ChooseLevel(chapter * GlobalData::LEVELS_PER_CHAPTER);
        pilot.Tap("StarAward");
        pilot.Tap("BeReceive");
        pilot.Tap("StarAwardPg/Close");
    }
}

}  // namespace

void ClaimRewards(Pilot& pilot) {
    for (const auto claim : {ClaimChests, ClaimMissions, ClaimOnlineTime, ClaimActivities}) {
        pilot.GoHome();
        claim(pilot);
    }
}

void SellMedals(Pilot& pilot) {
    // Bound by reference, so the check at the end sees what the sales have left, while the loop
    // counts down from the size before the first sale.
    const ItemManager::Group& medals = ItemManager::instance().m_dicWarMedal;
    if (medals.empty()) return;
    pilot.Open(MenuScreen::Bag);
    pilot.Tap("itemBtn4");
    // The tab's first stack is selected, also after a sale.
    for (std::size_t stacks = medals.size(); stacks > 0; --stacks) {
        for (const char* control : {"ButtonSellShow", "sellAll", "sellSure"}) pilot.Tap(control);
    }
    if (!medals.empty()) throw Failure("medals are left after selling them all");
}

}  // namespace playtest
