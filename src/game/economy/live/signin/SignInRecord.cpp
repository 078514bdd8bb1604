/*
 * Keeps the date of the last sign-in, two day counts and a claim flag per award in the store.
 * BeginMonthOf must run before Sign when a new month starts: Sign overwrites the stored month and
 * adds to whatever count it finds, so 20 signings of the old month would become 21.
 */
#include "game/economy/live/signin/SignInRecord.h"

#include "game/profile/save/Stored.h"

namespace game::SignInRecord {
namespace {

using namespace Stored;

bool IsLastSignedMonth(const engine::DateTime& date) {
    return Store().GetInt("lastYear") == date.Year() && Store().GetInt("lastMonth") == date.Month();
}

}  // namespace

int GetAttendanceAddDay() {
    return Store().GetInt("attendanceDays");
}

int GetAttendanceMonthDay() {
    return Store().GetInt("attendanceMonthDays");
}

bool IsSignedOn(const engine::DateTime& date) {
    // Only the last signed date is kept, so a day signed before it answers false.
    return IsLastSignedMonth(date) && Store().GetInt("lastDay") == date.Day();
}

// The year counts too: the same month a year later starts again at its first reward.
void BeginMonthOf(const engine::DateTime& date) {
    if (!IsLastSignedMonth(date)) Store().SetInt("attendanceMonthDays", 0);
}

void Sign(const engine::DateTime& date) {
    AddTo("attendanceMonthDays", 1);
    AddTo("attendanceDays", 1);
    Store().SetInt("lastYear", date.Year());
    Store().SetInt("lastMonth", date.Month());
    Store().SetInt("lastDay", date.Day());
}

bool GetAwardStatus(int awardID) {
    return GetFlag(Key("awardStatus_", awardID));
}

void SetAwardStatus(int awardID) {
    SetFlag(Key("awardStatus_", awardID), true);
}

}  // namespace game::SignInRecord
