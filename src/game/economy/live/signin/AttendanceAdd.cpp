/*
 * Lays out a row of award slots, shows the contents of the selected award and pays it out when
 * claimed. A click goes from a slot's Select to RefreshAwardInfo, which keeps the selection in
 * m_awardID, rebuilds the panel and redraws. Looks are worked out afresh from SignInRecord, so
 * refreshAllAwardStatus must follow a change to the selection, the stored days or the claims.
 */
#include "game/economy/live/signin/AttendanceAdd.h"

#include <fmt/format.h>

#include "engine/scene/ComponentType.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/services/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "game/core/EventName.h"
#include "game/data/Tables.h"
#include "game/economy/live/ScreenParts.h"
#include "game/economy/live/signin/SignInRecord.h"
#include "game/profile/AddObjectManager.h"

namespace game {
namespace {

using namespace ScreenParts;
using engine::Node;
using engine::Rect;

constexpr float kSlotPitch = 129;
constexpr int kFirstAwardOutOfView = 4;
constexpr int kPaidItems = 3;
constexpr float kCheckRise = 120;
constexpr float kCheckSeconds = 1.5f;

int DaysNeeded(int awardID) {
    return sign_in_total::Instance().getIntById(awardID, "day");
}

bool IsReached(int awardID) {
    return SignInRecord::GetAttendanceAddDay() >= DaysNeeded(awardID);
}

// A row keeps its items in numbered columns, so k = 2 reads items_type2, items_ID2 and items_nub2.
// The plain items_nub is another column: the number of cells that RefreshAwardInfo lays out.
GameDefine::ObjectInfo ItemOf(int awardID, int k) {
    const auto cell = [&](const char* stem) {
        return sign_in_total::Instance().getIntById(awardID, stem + std::to_string(k));
    };
    return {static_cast<GameDefine::EN_ObjectType>(cell("items_type")), cell("items_ID"), cell("items_nub")};
}

void AddItemCell(Node& panel, int awardID, int k) {
    const GameDefine::ObjectInfo item = ItemOf(awardID, k);
    const bool isGun = item.objectType == GameDefine::EN_ObjectType::ObjectWeapen;
    const Node& cell = *engine::Instantiate("items/attendace/add_item", &panel);
    const Node& frame = *cell.Child(0);
    // The template serves both kinds, so a weapon resizes it to a wide frame, takes its picture
    // from wpnConfig by id and hides the count; other items keep the template's sizes.
    if (isGun) {
        SetPicture(frame, "", "bg_weapon_borad_at");
        SetPicture(frame, "itemImage", wpnConfig::Instance().getById(item.objectId, "wpn_config"));
        cell.Require<Rect>()->SetWidth(320);
        frame.Require<Rect>()->SetSize({320, 140});
        frame.Require<Rect>("itemImage")->SetSize({300, 120});
    } else {
        SetRewardPictures(frame, "", "itemImage", item);
    }
    Write(frame, "underboard/itemName", sign_in_total::Instance().getById(awardID, fmt::format("items_name{}", k)));
    Write(frame, "countUnderBoard/Text", std::to_string(item.objectNum));
    Show(frame, "countUnderBoard/Text", !isGun);
}

}  // namespace

void FloatCheckMark(Node& mark) {
    // A mark that is still rising goes back first, or it would creep upwards.
    engine::Tweens::Complete(mark);
    // Read only after Complete, so that this is the resting place and not a point on the way up.
    const engine::Vec3 start = mark.LocalPosition();
    mark.SetActive(true);
    engine::Tweens::MoveLocalY(mark, start.y + kCheckRise, kCheckSeconds).OnComplete([&mark, start] {
        mark.SetActive(false);
        mark.SetLocalPosition(start);
    });
}

void AttendanceAddAward::Describe(engine::ComponentType<AttendanceAddAward>& type) {
    type.Field("m_noGetAward", &AttendanceAddAward::m_noGetAward);
    type.Field("m_unGetAward", &AttendanceAddAward::m_unGetAward);
    type.Field("m_getAward", &AttendanceAddAward::m_getAward);
    type.Field("m_noGetAwardPress", &AttendanceAddAward::m_noGetAwardPress);
    type.Field("m_unGetAwardPress", &AttendanceAddAward::m_unGetAwardPress);
    type.Field("m_getAwardPress", &AttendanceAddAward::m_getAwardPress);
    type.Operation("Select", &AttendanceAddAward::Select);
}

void AttendanceAddAward::SetAward(int awardID) {
    m_awardID = awardID;
    const int days = DaysNeeded(awardID);
    Write(GetNode(), "awardDayText", fmt::format("{}{}", days, days < 2 ? "Day" : "Days"));
}

// The look follows the selection, not the sprite that the slot shows already.
void AttendanceAddAward::refreshAwardStatus(bool selected) {
    engine::Image& chest = *GetNode()->Require<engine::Image>();
    // The days are tested before the claim: with 5 days signed, an award that needs 7 gets the
    // m_noGetAward pair whatever its claim flag says.
    if (!IsReached(m_awardID))
        chest.SetSprite(selected ? m_noGetAwardPress : m_noGetAward);
    else if (SignInRecord::GetAwardStatus(m_awardID))
        chest.SetSprite(selected ? m_getAwardPress : m_getAward);
    else
        chest.SetSprite(selected ? m_unGetAwardPress : m_unGetAward);
    GetNode()->SetLocalScale(engine::Vec3(selected ? m_pressScale : m_normalScale));
}

void AttendanceAddAward::Select() {
    PlayClick();
    // The slot's parent carries AttendanceAdd because CreateAllAward adds the copies under its own
    // node; a wrapper node in between would break this lookup.
    GetNode()->Parent()->Require<AttendanceAdd>()->RefreshAwardInfo(m_awardID);
}

void AttendanceAdd::Describe(engine::ComponentType<AttendanceAdd>& type) {
    type.Field("m_awardPrefab", &AttendanceAdd::m_awardPrefab);
    type.Field("m_checkText", &AttendanceAdd::m_checkText);
    type.Operation("GetAward", &AttendanceAdd::GetAward);
}

// The slots come first because selecting an award redraws them. The last call matters when all
// awards are claimed: RefreshDefaultAward then selects none and draws nothing itself.
void AttendanceAdd::OnFirstFrame() {
    CreateAllAward();
    RefreshDefaultAward();
    refreshAllAwardStatus();
}

const Node& AttendanceAdd::Board() const {
    return *GetNode()->Parent()->Parent();
}

void AttendanceAdd::CreateAllAward() {
    for (int awardID = 1; awardID <= kAwardCount; ++awardID) {
        Node* slot = AddCopy(*m_awardPrefab, *GetNode());
        slot->SetName("addAward_" + std::to_string(awardID));
        // Award 1 sits at x = 0 and award 3 at 258. Index i of m_slots holds award i + 1, which
        // refreshAllAwardStatus relies on.
        slot->SetLocalPosition({(awardID - 1) * kSlotPitch, 0, 0});
        m_slots.push_back(slot->Require<AttendanceAddAward>());
        m_slots.back()->SetAward(awardID);
    }
}

void AttendanceAdd::RefreshDefaultAward() {
    for (int awardID = 1; awardID <= kAwardCount; ++awardID) {
        if (SignInRecord::GetAwardStatus(awardID)) continue;
        RefreshAwardInfo(awardID);
        RefreshAwardScollPos(awardID);
        return;
    }
}

void AttendanceAdd::RefreshAwardScollPos(int awardNo) {
    if (awardNo < kFirstAwardOutOfView) return;
    // The shift is relative, so the track must still be at its starting place; a second call would
    // move it further. Award 4 moves it left by 3 * 129 = 387, which puts that slot where award 1
    // stood.
    GetNode()->SetLocalPosition(GetNode()->LocalPosition() - engine::Vec3((awardNo - 1) * kSlotPitch, 0, 0));
}

void AttendanceAdd::RefreshAwardInfo(int awardID) {
    m_awardID = awardID;
    // The loop below takes child 0 each time and ends only because DestroyNow removes it at once;
    // a deferred destroy would leave the count unchanged.
    Node& panel = *Board().Require("addInfoPanel");
    while (panel.ChildCount() > 0) panel.Child(0)->DestroyNow();
    for (int k = 1; k <= sign_in_total::Instance().getIntById(awardID, "items_nub"); ++k)
        AddItemCell(panel, awardID, k);
    refreshAllAwardStatus();
}

void AttendanceAdd::refreshAllAwardStatus() {
    Write(Board(), "addTitle/addText", std::to_string(SignInRecord::GetAttendanceAddDay()));
    for (int i = 0; i < std::ssize(m_slots); ++i) m_slots[i]->refreshAwardStatus(i + 1 == m_awardID);

    // Nothing is selected only when every award is claimed.
    const bool claimed = m_awardID == 0 || SignInRecord::GetAwardStatus(m_awardID);
    // Exactly one of the three is shown. With no selection claimed is true, and the && keeps
    // IsReached from looking up row 0.
    Show(Board(), "addGetAward/addGetAwardFinish", claimed);
    Show(Board(), "addGetAward/addGetAwardUnFinish", !claimed && !IsReached(m_awardID));
    Show(Board(), "addGetAward/addGetAwardButton", !claimed && IsReached(m_awardID));
}

void AttendanceAdd::GetAward() {
    PlayClick();
    FloatCheckMark(*m_checkText);
    for (int k = 1; k <= kPaidItems; ++k) AddObjectManager::Instance().AddObjectByObjectInfo(ItemOf(m_awardID, k));
    // Stored before the redraw, which then finds the award claimed and swaps the claim button for
    // the finished mark. The award stays selected.
    SignInRecord::SetAwardStatus(m_awardID);
    engine::EventBus::Send(EventName::PLAYERDATACHANGE);
    refreshAllAwardStatus();
}

}  // namespace game
