#pragma once

#include <optional>

#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"
#include "game/core/GameDefine.h"

namespace game {

class AttendanceAdd;
class CSVReader;

/// One day of the calendar.
class AttendanceItem : public engine::Component {
public:
    void CreateItemStatus(const GameDefine::ObjectInfo& reward, int vipLevel);
    /// Marks the cell as signed, as the one that signing now would pay, or as neither.
    void ShowStatus(bool isSigned, bool isNext);
};

/// The month's calendar. Signing pays the month's next reward, so a missed day costs nothing. It is possible once per
/// network date; the device's clock is not trusted with that.
class AttendanceMonth : public engine::Component {
public:
    static void Describe(engine::ComponentType<AttendanceMonth>& type);

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override { UnlistenAll(); }

    void GetNetTime(bool isSucess);
    void ShowMonthAttendanceItem();
    void RefreshMonthStatus();
    void RefreshMonthDays();
    void RefreshAttButton();
    void AttHand();
    void CloseAttendance();

    /// Whether the network date is known, and not yet signed.
    bool GetIsDifferentDay() const;
    int GetMonthDays() const;
    const CSVReader& MonthTable() const;

    engine::Handle<engine::Node> m_itemPrefab;
    engine::Handle<engine::Node> m_checkText;
    engine::Handle<AttendanceAdd> m_attAddScript;

    std::optional<engine::DateTime> m_date;  ///< None until the network has answered.
    std::vector<engine::Handle<AttendanceItem>> m_cells;
};

}  // namespace game
