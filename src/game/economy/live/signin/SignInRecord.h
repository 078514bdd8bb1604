#pragma once

#include "engine/base/DateTime.h"

/// The stored state of the sign-in. The total and the claimed awards are never reset.
namespace game::SignInRecord {

/// Days signed altogether, and in the month of the last sign-in.
int GetAttendanceAddDay();
int GetAttendanceMonthDay();
bool IsSignedOn(const engine::DateTime& date);
/// Starts the month's count afresh unless the last sign-in was in the month of `date`.
void BeginMonthOf(const engine::DateTime& date);
void Sign(const engine::DateTime& date);

/// Whether an award of the track has been claimed, and marking it so.
bool GetAwardStatus(int awardID);
void SetAwardStatus(int awardID);

}  // namespace game::SignInRecord
