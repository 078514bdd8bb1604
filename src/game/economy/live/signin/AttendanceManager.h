#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Does what is due whenever the menu starts: the day's resets, loading the running activities, and the sign-in window
/// for a VIP who has not signed today. Place it before the menu's screens.
class AttendanceManager : public engine::Component {
public:
    /// Once per device date: the price of energy, the meal times and, on a Monday, the weekly ranking.
    static void RunDailyResets();

private:
    void OnCreate() override;
    void OnFirstFrame() override { createAttendance(); }

    void createAttendance();
    static bool isFirstLoginToday();
    void OpenAttendance();

    engine::Handle<engine::Node> m_attendanceSystem;
};

/// Marks the root of the sign-in window.
class ArrendancePopUI : public engine::Component {};

}  // namespace game
