/*
 * Draws the month's reward calendar and pays one reward per signing. The cells wait for the
 * network time: OnFirstFrame asks for it, and GetNetTime stores it in m_date, opens the month in
 * SignInRecord, builds the cells and refreshes them. AttHand then pays, records the signing and
 * refreshes again. GetMonthDays, MonthTable and RefreshMonthStatus read m_date without a test, so
 * they may run only once it is set.
 */
#include "game/economy/live/signin/AttendanceMonth.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/Node.h"
#include "engine/ui/Rect.h"
#include "engine/ui/controls/Button.h"
#include "game/core/EventName.h"
#include "game/data/ConfigManager.h"
#include "game/economy/live/ScreenParts.h"
#include "game/economy/live/signin/AttendanceAdd.h"
#include "game/economy/live/signin/SignInRecord.h"
#include "game/economy/platform/NetTimeManager.h"
#include "game/menu/PopUiManager.h"
#include "game/profile/AddObjectManager.h"
#include "game/profile/VipManage.h"

namespace game {
namespace {

using namespace ScreenParts;
using engine::Node;

constexpr int kColumns = 5;
constexpr float kRowHeight = 105;
// The values of "VIP_level".
constexpr int kNoVipBadge = -1;
constexpr int kDoubledForVip = 1;

GameDefine::ObjectInfo RewardOf(const CSVReader& month, int day) {
    return {static_cast<GameDefine::EN_ObjectType>(month.getIntById(day, "items_type")),
            month.getIntById(day, "items_ID"), month.getIntById(day, "items_nub")};
}

}  // namespace

void AttendanceItem::CreateItemStatus(const GameDefine::ObjectInfo& reward, int vipLevel) {
    SetRewardPictures(*GetNode(), "", "itemImage", reward);
    Write(GetNode(), "underBoard/Text", std::to_string(reward.objectNum));
    Show(GetNode(), "vipDouble", vipLevel != kNoVipBadge);
}

void AttendanceItem::ShowStatus(bool isSigned, bool isNext) {
    Show(GetNode(), "finishPanel", isSigned);
    Show(GetNode(), "next", isNext);
}

void AttendanceMonth::Describe(engine::ComponentType<AttendanceMonth>& type) {
    type.Field("m_itemPrefab", &AttendanceMonth::m_itemPrefab);
    type.Field("m_checkText", &AttendanceMonth::m_checkText);
    type.Field("m_attAddScript", &AttendanceMonth::m_attAddScript);
    type.Operation("AttHand", &AttendanceMonth::AttHand);
    type.Operation("CloseAttendance", &AttendanceMonth::CloseAttendance);
}

// Listening starts here, before OnFirstFrame sends the request, so that a prompt answer is not
// missed.
void AttendanceMonth::OnEnable() {
    Listen(EventName::GETNETTIMERESULT, &AttendanceMonth::GetNetTime);
}

void AttendanceMonth::OnFirstFrame() {
    engine::EventBus::Send(EventName::GETNETTIME, true);
}

void AttendanceMonth::GetNetTime(bool isSucess) {
    if (!isSucess) return PopUiManager::GetInstance().ShowPopUI(PopUiManager::EN_PopType::e_NetError, true);
    m_date = NetTimeManager::Instance().m_netTime;
    // Must come before the refresh, which reads the month's count: on the first visit in a new
    // month the cells would otherwise show the old month's signings.
    SignInRecord::BeginMonthOf(*m_date);
    ShowMonthAttendanceItem();
    RefreshMonthStatus();
}

void AttendanceMonth::ShowMonthAttendanceItem() {
    // A repeated answer builds the cells anew, so the earlier ones go first.
    for (AttendanceItem* cell : m_cells) cell->GetNode()->DestroyNow();
    m_cells.clear();

    Node& scroll = *GetNode()->Require("scroll");
    for (int day = 1; day <= GetMonthDays(); ++day) {
        Node* cell = AddCopy(*m_itemPrefab, scroll);
        cell->SetName("attItem_" + std::to_string(day));
        Write(*cell, "day", std::to_string(day));
        m_cells.push_back(cell->Require<AttendanceItem>());
        m_cells.back()->CreateItemStatus(RewardOf(MonthTable(), day), MonthTable().getIntById(day, "VIP_level"));
    }

    // Rounds up: 31 days give (31 + 4) / 5 = 7 rows. The height has room for one row more, here 8
    // * 105 = 840.
    const int rows = (GetMonthDays() + kColumns - 1) / kColumns;
    scroll.Require<engine::Rect>()->SetHeight(kRowHeight * (rows + 1));
}

void AttendanceMonth::RefreshMonthStatus() {
    Write(GetNode()->Parent(), "monthTitle/monnthNumText", std::to_string(m_date->Month()));
    RefreshMonthDays();
    RefreshAttButton();
}

void AttendanceMonth::RefreshMonthDays() {
    const int signedDays = SignInRecord::GetAttendanceMonthDay();
    Write(GetNode()->Parent(), "monthTitle/monthText", std::to_string(signedDays));
    // With 4 days signed, cells 0 to 3 are finished and cell 4, which is day 5, is marked as next,
    // but only while the network date is unsigned.
    for (int i = 0; i < std::ssize(m_cells); ++i)
        m_cells[i]->ShowStatus(i < signedDays, i == signedDays && GetIsDifferentDay());
}

void AttendanceMonth::RefreshAttButton() {
    GetNode()->Parent()->Require<engine::Button>("monthBtm/Button")->SetInteractable(GetIsDifferentDay());
}

void AttendanceMonth::AttHand() {
    if (!GetIsDifferentDay()) return;
    PlayClick();
    FloatCheckMark(*m_checkText);

    // Read before Sign raises the count, so after 4 signings this is row 5. A buyer of VIP gets
    // twice the amount on a row whose VIP_level is 1, so 50 becomes 100; otherwise the plain
    // amount is paid.
    const int day = SignInRecord::GetAttendanceMonthDay() + 1;
    GameDefine::ObjectInfo reward = RewardOf(MonthTable(), day);
    if (VipManage::GetInstance().GetIsBuyVip() && MonthTable().getIntById(day, "VIP_level") == kDoubledForVip)
        reward.objectNum *= 2;
    AddObjectManager::Instance().AddObjectByObjectInfo(reward);
    SignInRecord::Sign(*m_date);
    engine::EventBus::Send(EventName::PLAYERDATACHANGE);

    RefreshMonthStatus();
    // Signing also adds to the total, which may bring an award of the track within reach.
    m_attAddScript->refreshAllAwardStatus();
}

void AttendanceMonth::CloseAttendance() {
    PlayClick();
    GetNode()->Root()->Destroy();
}

bool AttendanceMonth::GetIsDifferentDay() const {
    return m_date && !SignInRecord::IsSignedOn(*m_date);
}

int AttendanceMonth::GetMonthDays() const {
    return engine::DateTime::DaysInMonth(m_date->Year(), m_date->Month());
}

const CSVReader& AttendanceMonth::MonthTable() const {
    // The table is picked by the length of the month, so February of a leap year reads sign_in_29.
    return ConfigManager::GetCsvData("sign_in_" + std::to_string(GetMonthDays()));
}

}  // namespace game
