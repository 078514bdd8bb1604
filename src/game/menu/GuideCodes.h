#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/services/Scheduler.h"
#include "game/core/EventName.h"

/// What the menu screens tell the tutorial. The numbers are those of the table `guide`.
namespace game::GuideCodes {

enum class Start : int {
    StoryChosen = 1,
    BuffRevealed = 10,
    MapShown = 17,
    MainMenuShown = 18,
    ItemBoardShown = 35,
    GiftTabShown = 36,
    GunTabShown = 37,
    WeaponsShown = 38,
    EquipmentShown = 39,
    ReceiptShown = 40,
    ReceiptClosed = 41,
    PartsShown = 50,
    LevelUpSeen = 53,
};

enum class Finish : int {
    StoryChosen = 2,
    FirstLevelChosen = 3,
    ItemBoardOpened = 4,
    BattleStarted = 5,
    BuffBought = 11,
    SecondLevelChosen = 15,  ///< Levels 3 to 7 follow on from it.
    SwipedToNextChapter = 21,
    WentBack = 29,
    ShopOpened = 30,
    GunTabChosen = 31,
    LessonGunBought = 32,
    ReceiptClosed = 33,
    WeaponsOpened = 35,
    PartsOpened = 36,
    EquipmentOpened = 37,
    FirstSlotChosen = 38,
    EquipmentUpgraded = 39,
    GrenadesBought = 42,
    MedkitsBought = 43,
    RocketsBought = 44,
    DifficultChosen = 47,
    PartUpgraded = 50,
    AimAssistSwitched = 51,
    MissionsOpened = 54,
};

inline void Send(Start code) {
    engine::EventBus::Send(EventName::GUIDE_START, static_cast<int>(code));
}

inline void Send(Finish code) {
    engine::EventBus::Send(EventName::GUIDE_FINISH, static_cast<int>(code));
}

/// Sends `code` once `screen` has been on view for `seconds`. Hidden before then, it sends nothing: the step that the
/// code starts would point into a screen that has gone. Shown again, it waits afresh.
inline void SendOnceShownFor(const engine::Node& screen, float seconds, Start code) {
    const std::string name = "guideCode" + std::to_string(static_cast<int>(code));
    engine::Scheduler::Cancel(&screen, name);
    // The scheduler drops the call if the screen is destroyed first.
    engine::Scheduler::After(&screen, name, seconds, [&screen, code] {
        if (screen.IsActive()) Send(code);
    });
}

}  // namespace game::GuideCodes
