#pragma once

#include "engine/base/DateTime.h"

/// The stored state of the sign-in. The total and the claimed awards are never reset.
namespace game::SignInRecord {

int TotalDays();
int MonthDays();
bool IsSignedOn(const engine::DateTime& date);
/// Starts the month's count afresh unless the last sign-in was in the month of `date`.
void BeginMonthOf(const engine::DateTime& date);
void Sign(const engine::DateTime& date);

bool IsAwardClaimed(int awardID);
void ClaimAward(int awardID);

}  // namespace game::SignInRecord
