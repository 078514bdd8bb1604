// SaveManager: daily and lifetime counters, and the records of purchases and redeem codes.

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/platform/Platform.h"
#include "game/economy/live/MissionManager.h"
#include "game/profile/VipManage.h"
#include "game/profile/save/SaveManager.h"
#include "game/profile/save/SaveUtilty.h"
#include "game/profile/save/Stored.h"

namespace game {

using namespace Stored;
using GameDefine::DailyDataType;

namespace {

constexpr float kFirstGiftPrice = 6;
enum FirstGiftState { kGiftEarned = 1, kGiftTaken = 2 };

std::string DailyKey(DailyDataType type) {
    // The enum's number is part of the key, so renumbering `DailyDataType` would hand stored
    // counts to other types.
    return Key("dailyData", static_cast<int>(type));
}

// A few values are stored as text, in the form of an array of one.

std::string FirstPiece(std::string_view key) {
    // Text without a bar comes back whole, so plain values and arrays of one read alike. `front()`
    // needs `Split` to give at least one piece.
    return engine::Split(Store().GetString(key), '|').front();
}

int GetCountText(std::string_view key) {
    const std::string piece = FirstPiece(key);
    const auto count = engine::ParseInt64(piece);
    // Empty text counts as 0 without a warning, since it holds no count to misread.
    if (!count && !piece.empty())
        engine::LogWarning(fmt::format("the stored {} is not a count, so it counts as 0", key));
    return Held(key, count.value_or(0), 0, GameDefine::COUNT_UP_LINE);
}

void SetCountText(std::string_view key, int count) {
    Store().SetString(key, std::to_string(count));
}

bool GetTruthText(std::string_view key) {
    // Lower case on both sides, because the flags are written as "True".
    return engine::ToLower(FirstPiece(key)) == "true";
}

}  // namespace

void SaveManager::checkTodayDayOfYear() {
    const engine::DateTime now = engine::Platform::Now();
    // Day 45 of 2024 gives 20240045. The year weighs most, so day 1 of 2024 (20240001) still comes
    // after day 365 of 2023 (20230365).
    const int today = now.Year() * 10000 + now.DayOfYear();
    // Returns on the same day, and also when the clock shows an earlier day than the stored one;
    // the daily data is then kept.
    if (getTodayDayOfYear() >= today) return;
    Store().SetInt("FPSnowdayOfYear", today);
    clearDailyData();
    MissionManager::Instance().ClearDailyAwardData();
    MissionManager::Instance().ClearDailyIstartData();
}

int SaveManager::getTodayDayOfYear() {
    return Store().GetInt("FPSnowdayOfYear");
}

int SaveManager::loadDailyDataByType(DailyDataType type) {
    return GetCount(DailyKey(type));
}

void SaveManager::addDailyDataByType(DailyDataType type, int amount) {
    AddTo(DailyKey(type), amount);
}

void SaveManager::clearDailyData() {
    // Starts at 1 and stops before `e_max`, so a new daily type must be numbered between them to
    // be cleared.
    for (int type = 1; type < static_cast<int>(DailyDataType::e_max); ++type) {
        Store().SetInt(DailyKey(static_cast<DailyDataType>(type)), 0);
    }
}

int SaveManager::LoadTodayFaileNum() {
    return GetCount("TodayBattleFaile");
}

void SaveManager::SaveTodayFaileNum(int amount) {
    AddTo("TodayBattleFaile", amount);
}

void SaveManager::ResetTodayFialeNum() {
    // This count has a key of its own, which `clearDailyData` does not touch.
    Store().SetInt("TodayBattleFaile", 0);
}

int SaveManager::LoadGiftPopCount(int popId) {
    return GetCount(Key("GiftPopID", popId));
}

void SaveManager::SaveGiftPopCount(int popId, int amount) {
    AddTo(Key("GiftPopID", popId), amount);
}

void SaveManager::ResetGiftPopCount(int popId) {
    Store().SetInt(Key("GiftPopID", popId), 0);
}

void SaveManager::saveFailNum() {
    // `1LL` makes the sum a `long long`, so it cannot overflow before `HeldCount` brings it back
    // to a count.
    SetCountText("gameFailNum", GameDefine::HeldCount(loadFailNum() + 1LL));
}

void SaveManager::saveSuccessNum() {
    SetCountText("gameSuccessNum", GameDefine::HeldCount(loadSuccessNum() + 1LL));
}

int SaveManager::loadFailNum() {
    return GetCountText("gameFailNum");
}

int SaveManager::loadSuccessNum() {
    return GetCountText("gameSuccessNum");
}

void SaveManager::saveCommboNum(int combo) {
    // Keeps the record: after a combo of 12, a 9 writes nothing.
    if (combo > loadCommboNum()) SetCountText("gameCommboNum", combo);
}

int SaveManager::loadCommboNum() {
    return GetCountText("gameCommboNum");
}

void SaveManager::addWeaponUpNum(int amount) {
    AddTo("weaponUpNum", amount);
}

int SaveManager::loadWeaponUpNum() {
    return GetCount("weaponUpNum");
}

void SaveManager::addEquipUpNum(int amount) {
    AddTo("equipUpNum", amount);
}

int SaveManager::loadEquipUpNum() {
    return GetCount("equipUpNum");
}

void SaveManager::SetEquipUpNum(int value) {
    // Replaces the count, where `addEquipUpNum` adds to it.
    Store().SetInt("equipUpNum", value);
}

void SaveManager::SaveMaxInfinite(int wave) {
    // The best wave stays: a run to wave 7 after a best of 12 stores 12 again.
    Store().SetInt("maxInfinite", std::max(wave, GetMaxInfinite()));
}

int SaveManager::GetMaxInfinite() {
    return GetCount("maxInfinite");
}

void SaveManager::saveMissionAwardDataById(int missionId, bool taken) {
    SetFlag(Key("missionIsGet", missionId), taken);
}

bool SaveManager::getMissionAwardDataById(int missionId) {
    return GetFlag(Key("missionIsGet", missionId));
}

void SaveManager::saveMissionIsStartById(int missionId, bool started) {
    SetFlag(Key("missionIsStart", missionId), started);
}

bool SaveManager::getMissionIsStartById(int missionId) {
    return GetFlag(Key("missionIsStart", missionId));
}

void SaveManager::SavePayTime() {
    AddTo("PayTime", 1);
}

int SaveManager::GetPayTime() {
    return GetCount("PayTime");
}

void SaveManager::saveLastGetVipAwardDate(const engine::DateTime& date) {
    // 9 March 2024 is stored as 20240309, the form that `getLastGetVipAwardDate` takes apart.
    Store().SetInt("lastGetVipAwardDate", date.Year() * 10000 + date.Month() * 100 + date.Day());
}

engine::DateTime SaveManager::getLastGetVipAwardDate() {
    const int stored = Store().GetInt("lastGetVipAwardDate");
    // 20240309 splits into 2024, 3 and 9, and the padding makes it "2024-03-09". A stored 0 gives
    // "0000-00-00".
    const std::string text = fmt::format("{:04}-{:02}-{:02}", stored / 10000, stored / 100 % 100, stored % 100);
    // Text that does not parse becomes 1 January 1970, so the caller gets a date in either case.
    return engine::DateTime::Parse(text).value_or(engine::DateTime(1970, 1, 1));
}

SGood SaveManager::LoadSGoodById(int kindId) {
    return {kindId, GetCount(Key("SGoodsCount", kindId))};
}

void SaveManager::RecodeBuyCount(SGood& good, int amount) {
    // Counts on from the caller's record, not from the store. Pass one freshly read by
    // `LoadSGoodById`, as an older copy would overwrite purchases recorded since. The caller's
    // record is updated too.
    good.m_count = GameDefine::HeldCount(static_cast<long long>(good.m_count) + amount);
    SaveSGood(good);
}

void SaveManager::SaveSGood(const SGood& good) {
    Store().SetInt(Key("SGoodsCount", good.m_id), good.m_count);
}

void SaveManager::saveNewBiePresent() {
    Store().SetString("isBuyNewbiePresent", "True");
}

bool SaveManager::loadNewBiePresent() {
    return GetTruthText("isBuyNewbiePresent");
}

void SaveManager::saveVIPPresent() {
    Store().SetString("isBuyVip", "True");
    // The stored text alone would not tell `VipManage`, so it is set here as well.
    VipManage::GetInstance().SetIsBuyVip(true);
}

bool SaveManager::loadVIPPresent() {
    return GetTruthText("isBuyVip");
}

void SaveManager::FirstBoughtDiamond() {
    Store().SetInt("FirstBuyDiamondState", 1);
}

// Has to run before `SetCostMoney`, which adds to these fields and writes them back; without it
// the stored total would be replaced by one that leaves out earlier spending.
void SaveManager::LoadFirstGift() {
    CostMoney = Store().GetFloat("FirstGift_CostMoney");
    GiftState = Store().GetInt("FirstGift_GiftState");
}

void SaveManager::SetCostMoney(float amount) {
    // Adds to the total, despite the method's name.
    CostMoney += amount;
    // A total of 2 and a payment of 4 reach 6 and earn the gift. Once taken it stays taken,
    // however much more is spent.
    if (CostMoney >= kFirstGiftPrice && GiftState != kGiftTaken) GiftState = kGiftEarned;
    SaveFirstGift();
}

void SaveManager::SaveFirstGift() {
    Store().SetFloat("FirstGift_CostMoney", CostMoney);
    Store().SetInt("FirstGift_GiftState", GiftState);
}

bool SaveManager::IsHaveCdKeyInDB(const std::string& code) {
    // The whole code must match, including upper and lower case.
    return std::ranges::count(SaveUtilty::GetStringArray("CdKeyArray"), code) > 0;
}

void SaveManager::SaveCdKeyInDB(const std::string& code) {
    std::vector<std::string> codes = SaveUtilty::GetStringArray("CdKeyArray");
    // Does not look for the code first; a second entry would leave the answer of `IsHaveCdKeyInDB`
    // the same.
    codes.push_back(code);
    SaveUtilty::SetStringArray("CdKeyArray", codes);
}

}  // namespace game
