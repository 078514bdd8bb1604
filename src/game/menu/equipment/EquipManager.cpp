/*
 * Runs the equipment screen: choosing a slot, showing its stats and prices, and raising its level.
 * Every display is drawn from an EquipUIData built anew from the profile, so the screen keeps no
 * level of its own, only the selected slot. Gold, diamond and pack upgrades all end in the static
 * Raise, which changes the profile first and then, if a screen is running, has Celebrate redraw
 * it. SetData draws the whole slot, while RefreshData redraws just what depends on the player's
 * holdings and also runs on each PLAYERDATACHANGE.
 */
#include "game/menu/equipment/EquipManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <ranges>

#include "engine/base/Strings.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "game/core/util/Tools.h"
#include "game/economy/BuyManager.h"
#include "game/economy/live/UDActMgr.h"
#include "game/menu/GuideCodes.h"
#include "game/menu/PopUiManager.h"
#include "game/menu/TextAll.h"
#include "game/menu/UpgradeWidgets.h"
#include "game/menu/Widgets.h"
#include "game/menu/bag/ItemGet.h"
#include "game/menu/equipment/EquipMaterItem.h"
#include "game/menu/equipment/EquipUIData.h"
#include "game/menu/navigation/MainFunc.h"
#include "game/menu/tutorial/GuideManager.h"
#include "game/profile/AddObjectManager.h"
#include "game/profile/PlayerDataManager.h"
#include "game/profile/gear/HeroData.h"
#include "game/profile/save/SaveManager.h"

namespace game {
namespace {

using namespace Widgets;
using engine::ToText;
using Record = EquipUIData::ST_EQUIPINFO;

// How one slot differs from the others. The paths start at the board, and the member pointer names
// the stat that fills the "other" row, so that ShowStats needs no case for each slot.
struct SlotLook {
    const char* mark;
    const char* frame;
    const char* trail;
    float Record::*otherStat;
    bool isPercent;
};

// Indexed by slot, so the order must match that of m_sprite and TextAll::EQUIP_OTHER_NAME, which
// the same index reads.
constexpr SlotLook kSlotLooks[EquipUIData::kSlots] = {
    {"Mark/eyeMarkSmall", "frame/eyeFrame", "Mark/uief_tuowei_zuo1", &Record::m_crit, true},
    {"Mark/armorMarkSmall", "frame/armorFrame", "Mark/uief_tuowei_zuo2", &Record::m_reloadSpeed, false},
    {"Mark/bduMarkSmall", "frame/budFrame", "Mark/uief_tuowei_you1", &Record::m_cool, false},
    {"Mark/shoeMarkSmall", "frame/shoeFrame", "Mark/uief_tuowei_zuo3", &Record::m_heroSpeed, false},
    {"Mark/gloveMarkSmall", "frame/gloveFrame", "Mark/uief_tuowei_you2", &Record::m_itemPower, true},
};
constexpr auto kSlots = std::views::iota(0, EquipUIData::kSlots);
constexpr int kEquipmentLesson = 2;
constexpr int kUpgradesPerPack = 40;  ///< What a pack counts for in the activities, whatever it gained.
constexpr float kSmallBurstDelay = 0.5f;
constexpr float kGuideDelay = 1;
const engine::Vec3 kBurstOffset{0, 0, -16};
const engine::Color kAffordable{1, 1, 1, 1};
const engine::Color kTooDear{1, 0, 0, 1};

PlayerDataManager& Profile() {
    return PlayerDataManager::GetInstance();
}

// Adds one to the total and one to the day's count at each call. A failed gold upgrade counts too,
// and a pack counts once for each slot it raises, however many levels that was.
void CountUpgrade() {
    SaveManager::Instance().addEquipUpNum(1);
    SaveManager::Instance().addDailyDataByType(GameDefine::DailyDataType::e_equipUp, 1);
}

/// The row "hpText" holds "hpOldText", "hpNewText" and "arrows".
void ShowStat(const engine::Node* board, const std::string& stat, std::string now, std::string next, bool isMax) {
    const engine::Node* row = board->Require(stat + "Text");
    UpgradeWidgets::ShowChange(*row->Require<engine::Text>(stat + "OldText"),
                               *row->Require<engine::Text>(stat + "NewText"), row->Require<engine::Image>("arrows"),
                               std::move(now), std::move(next));
    // At the top level there is no next value, so just the old text stays visible.
    Show(row, stat + "NewText", !isMax);
    Show(row, "arrows", !isMax);
}

}  // namespace

void EquipManager::Describe(engine::ComponentType<EquipManager>& type) {
    type.Field("m_sprite", &EquipManager::m_sprite);
    type.Field("m_effect", &EquipManager::m_effect);
    type.Field("m_effectSmall", &EquipManager::m_effectSmall);
    type.Field("m_levelUpDelay", &EquipManager::m_levelUpDelay);
    type.Operation("SelectEquipFun", &EquipManager::SelectEquipFun);
    type.Operation("LevelUp", &EquipManager::LevelUp);
    type.Operation("QuickUpgrade", &EquipManager::QuickUpgrade);
    type.Operation("ClickOnceButton", &EquipManager::ClickOnceButton);
    type.Operation("ClickAllButton", &EquipManager::ClickAllButton);
}

// Makes both bursts once, inactive, for Celebrate to replay. The big one hangs under the large
// picture, the small one under the board, since it moves from slot to slot.
void EquipManager::OnCreate() {
    Instance = this;
    m_board = GetNode()->Require("equipBg");
    m_upgradeButton = m_board->Require("buttonGrid/upgradeButton");
    m_bigBurst = engine::InstantiateInactive(m_effect, m_board->Require("equip_big"));
    m_bigBurst->SetLocalPosition(kBurstOffset);
    m_smallBurst = engine::InstantiateInactive(m_effectSmall, m_board);
    UpgradeWidgets::WritePackPrice(m_board->Require("onceButton"), EN_KindType::e_OnceMaxLevel);
    UpgradeWidgets::WritePackPrice(m_board->Require("allButton"), EN_KindType::e_EQUIPALLMAX);
    // Not ended in OnDisable, unlike the two events that OnEnable starts.
    Listen(EventName::PLAYERDATACHANGE, &EquipManager::RefreshData);
}

void EquipManager::OnEnable() {
    // Only while shown: the back button speaks to every screen that exists (docs/decisions.md).
    ListenOn(GetNode(), EventName::MAINMENUBACK, &EquipManager::BackFromEquip);
    Listen(EventName::ITEMSOURCEOFGETOPEN, &EquipManager::ShowItemSourceOfGet);
    Show(GetNode(), "ItemGetUi", false);
    // A burst still active when the screen was hidden would otherwise show again with it.
    m_bigBurst->SetActive(false);
    m_smallBurst->SetActive(false);
    // Each showing starts at the first slot, silently. A caller that wants another slot must
    // select it after the screen is enabled.
    SelectEquip(0, false);
}

void EquipManager::OnFirstFrame() {
    GuideCodes::SendOnceShownFor(*GetNode(), kGuideDelay, GuideCodes::Start::EquipmentShown);
}

void EquipManager::OnDisable() {
    UnlistenOn(GetNode(), EventName::MAINMENUBACK);
    Unlisten(EventName::ITEMSOURCEOFGETOPEN);
}

void EquipManager::BackFromEquip() {
    engine::EventBus::Send(EventName::EXITEQUIPMODEL);
    MainFunc::back();
}

void EquipManager::ShowItemSourceOfGet(int itemId) {
    Show(GetNode(), "ItemGetUi", true);
    GetNode()->Require<ItemGet>("ItemGetUi")->setData(itemId);
}

// ---- Queries

int EquipManager::SelectedSlot() {
    return Instance ? Instance->m_selectIndex : 0;
}

bool EquipManager::EquipCanUpgrade() {
    return std::ranges::any_of(kSlots, [](int slot) { return EquipUIData(slot).CheckUpgradeCondition(); });
}

// Each slot adds its top level minus its present one, and a finished slot adds 0: with 3, 0, 2, 0
// and 1 left, the result is 6.
int EquipManager::GetAllEquipUpCount() {
    int levels = 0;
    for (int slot : kSlots) levels += EquipUIData(slot).LevelsLeft();
    return levels;
}

// ---- Showing a slot

engine::Node* EquipManager::SlotPicture(int slot) const {
    return m_board->Require(fmt::format("equipSingleNormal_{}", slot));
}

// The last two digits of the id count from 1 and slots from 0: 203 % 100 - 1 is slot 2. The root
// is activated before the selection, because OnEnable selects slot 0 and would overwrite a choice
// made earlier.
void EquipManager::EnterAndChoseEquip(int equipType) {
    GetNode()->Root()->SetActive(true);
    SelectEquip(equipType % 100 - 1, true);
}

// Moves the two highlights onto the slot's picture and mark, and leaves on the frame and trail of
// that slot alone. The index must lie in 0 to 4.
void EquipManager::SelectEquip(int slot, bool withSound) {
    if (slot == 0) GuideCodes::Send(GuideCodes::Finish::FirstSlotChosen);
    m_board->Require("equipSingleSelect")->SetLocalPosition(SlotPicture(slot)->LocalPosition());
    m_board->Require("Mark/marklightSelect")
        ->SetLocalPosition(m_board->Require(kSlotLooks[slot].mark)->LocalPosition());
    for (int other : kSlots) {
        Show(m_board, kSlotLooks[other].frame, other == slot);
        Show(m_board, kSlotLooks[other].trail, other == slot);
    }
    // Stored before SetData, which takes the slot to draw from here.
    m_selectIndex = slot;
    SetData();
    if (withSound) PlayClick();
}

// Reads the profile once for the stats and prices. RefreshData builds its own record, because it
// also runs without this method.
void EquipManager::SetData() {
    const EquipUIData piece(m_selectIndex);
    m_board->Require<engine::Image>("Icon/curIcon")->SetSprite(m_sprite.at(m_selectIndex));
    m_board->Require<engine::Image>("equip_big")->SetSprite(m_sprite.at(m_selectIndex));
    Write(m_board, "equipName", piece.m_mainData.m_name);
    Write(m_board, "curEquipLevelText", fmt::format("Lv.{}", piece.m_nowData.m_level));
    ShowStats(piece);
    ShowPrices(piece);
    RefreshData();
}

// The rows show totals, not bonuses: with a base power of 100, 20 at this level and 30 at the
// next, the row reads 120 and 130. At the top level the next record equals the present one, and
// ShowStat hides it.
void EquipManager::ShowStats(const EquipUIData& piece) const {
    const Record &base = piece.m_mainData, &now = piece.m_nowData, &next = piece.m_nextData, &top = piece.m_maxData;
    const SlotLook& look = kSlotLooks[m_selectIndex];
    // Bonuses that shorten a time are negative in the tables.
    const auto bonus = [&](const Record& record) { return std::abs(record.*look.otherStat); };
    const auto other = [&](const Record& level) {
        return look.isPercent ? Tools::getPercentToFloat(bonus(base) + bonus(level))
                              : Tools::GetTwoValueAdd(bonus(base), bonus(level));
    };
    const auto defence = [&](const Record& level) { return Tools::GetTwoValueAdd(base.m_defense, level.m_defense); };
    const bool isMax = piece.m_isMax;
    ShowStat(m_board, "power", ToText(base.m_power + now.m_power), ToText(base.m_power + next.m_power), isMax);
    ShowStat(m_board, "level", ToText(now.m_level), ToText(now.m_level + 1), isMax);
    ShowStat(m_board, "hp", ToText(base.m_hp + now.m_hp), ToText(base.m_hp + next.m_hp), isMax);
    ShowStat(m_board, "def", defence(now), defence(next), isMax);
    ShowStat(m_board, "other", other(now), other(next), isMax);
    Write(m_board, "otherText", TextAll::EQUIP_OTHER_NAME[m_selectIndex]);

    // The parameters are doubles, so integer stats are not divided as integers. At the top level
    // the bar is simply full and the quotient is not used.
    const auto fill = [&](const char* path, double reached, double whole) {
        m_board->Require<engine::Image>(path)->SetFillAmount(isMax ? 1 : static_cast<float>(reached / whole));
    };
    // Measured against one more than the top level: with a top of 40, level 39 fills 39/41 of the
    // bar. The stat bars below compare base plus present bonus with base plus top bonus.
    fill("levelText/progress", now.m_level, top.m_level + 1);
    fill("hpText/progress", base.m_hp + now.m_hp, base.m_hp + top.m_hp);
    fill("defText/progress", base.m_defense + now.m_defense, base.m_defense + top.m_defense);
    fill("otherText/progress", bonus(base) + bonus(now), bonus(base) + bonus(top));
}

void EquipManager::ShowPrices(const EquipUIData& piece) const {
    const Record& now = piece.m_nowData;
    const bool canRise = !piece.m_isMax;
    m_upgradeButton->SetActive(canRise);
    Write(m_upgradeButton, "gold/costGoldNumber", ToText(now.m_need_gold));
    // A diamond price of -1 means that this level cannot be left for diamonds, so the button goes;
    // QuickUpgrade refuses such a price as well.
    Show(m_board, "buttonGrid/diamondUpgrade", canRise && now.m_need_diamond != -1);
    Write(m_board, "buttonGrid/diamondUpgrade/numText", ToText(now.m_need_diamond));
    Write(m_board, "chance", canRise ? UpgradeWidgets::ChanceText(now.m_success) : "");
    // The two captions exclude each other, and at the top level neither shows.
    Show(m_board, "needMaters", canRise && now.m_request_count > 0);
    Show(m_board, "noMaters", canRise && now.m_request_count <= 0);
    Show(m_board, "grid", canRise);
    Show(m_board, "onceButton", canRise);
    Show(m_board, "max", !canRise);
    // Depends on all five slots, so it can stay visible while the selected piece is at its top.
    Show(m_board, "allButton", GetAllEquipUpCount() > 0);
}

void EquipManager::RefreshData() {
    const Record now = EquipUIData(m_selectIndex).m_nowData;
    // Reached through the kept handle, since a path from the board would not find the button while
    // the tutorial has it elsewhere.
    m_upgradeButton->Require<engine::Text>("gold/costGoldNumber")
        ->SetColor(Profile().MoneyEnough(now.m_need_gold) ? kAffordable : kTooDear);
    EquipMaterItem::Fill(*m_board->Require("grid"), now.m_request_maters);
    for (int slot : kSlots) {
        Show(m_board, fmt::format("canLevelUp_{}", slot), EquipUIData(slot).CheckUpgradeCondition());
    }
}

// ---- Upgrades

void EquipManager::LevelUp() {
    // Upgrades the selected piece for gold and materials. The materials are checked before the
    // gold is taken, so a shortage costs nothing; they are removed after the payment and before
    // the roll, so a failed roll has used up both.
    PlayClick();
    // Sent before the checks, so the tutorial step counts the tap even if no upgrade follows.
    GuideCodes::Send(GuideCodes::Finish::EquipmentUpgraded);
    const EquipUIData piece(m_selectIndex);
    if (piece.m_isMax) return;
    if (!piece.HasMaterials()) return UpgradeWidgets::ShowMaterialShortage();
    const Payment payment = BuyManager::Pay(GameDefine::EN_UnitType::UnitGold, piece.m_nowData.m_need_gold);
    if (payment == Payment::Short) return UpgradeWidgets::OfferGold();
    if (payment == Payment::Refused) return;
    // The record was read before the payment and still describes the level being left. A negative
    // count takes the items away.
    for (const EquipUIData::ST_EQUIPREQUESTINFO& material : piece.m_nowData.m_request_maters) {
        AddObjectManager::Instance().AddObjectByObjectInfo(
            {GameDefine::EN_ObjectType::ObjectItem, material.m_id, -material.m_count});
    }

    // Raise does its own counting and redrawing. After a failed roll the level is unchanged, so
    // counting the try and refreshing the holdings is enough.
    if (piece.CanSuccess()) return Raise(m_selectIndex, 1, 1);
    CountUpgrade();
    RefreshData();
}

// Takes no materials and makes no roll: once paid, the level rises by one. A refused payment ends
// without a message from here.
void EquipManager::QuickUpgrade() {
    PlayClick();
    const EquipUIData piece(m_selectIndex);
    const int price = piece.m_nowData.m_need_diamond;
    if (piece.m_isMax || price < 0) return;
    const Payment payment = BuyManager::Pay(GameDefine::EN_UnitType::UnitDiamond, price);
    if (payment == Payment::Short) return PopUiManager::GetInstance().ShowDiamondGift(static_cast<float>(price));
    if (payment == Payment::Paid) Raise(m_selectIndex, 1, 1);
}

void EquipManager::ClickOnceButton() {
    PlayClick();
    GuideManager::Instance().SetGuideModeStatus(kEquipmentLesson);
    // Set before the purchase starts, so that the choice is in place whenever the purchase is
    // answered.
    BuyManager::OnceUpgrade = BuyManager::kUpgradeEquipment;
    BuyManager::GetInstance().ShopBuy(EN_KindType::e_OnceMaxLevel);
}

void EquipManager::ClickAllButton() {
    PlayClick();
    BuyManager::GetInstance().ShopBuy(EN_KindType::e_EQUIPALLMAX);
}

// The two numbers differ on purpose: a piece at level 12 with a top of 20 rises by 8, and the
// activities are told 40.
void EquipManager::OnceUpgradeMax(int slot) {
    Raise(slot, EquipUIData(slot).LevelsLeft(), kUpgradesPerPack);
}

// Raises slot by slot, so the activities are told 40 five times, 200 in all.
void EquipManager::OnceUpgradeAllMax() {
    for (int slot : kSlots) OnceUpgradeMax(slot);
}

// The profile changes first, because initWeapenData and the redraw work from the new level. It
// needs no screen: without a running one, just the celebration is left out.
void EquipManager::Raise(int slot, int levels, int reported) {
    Profile().m_playerData->UpgradeEquip(slot, levels);
    Profile().initWeapenData();  // The carried guns' stats include the hero's bonuses.
    GuideManager::Instance().SetGuideModeStatus(kEquipmentLesson);
    UDActMgr::Instance().StatisticsData(EN_CDTYPE::UpgradeEquip, reported);
    CountUpgrade();
    if (Instance && Instance->IsRunning()) Instance->Celebrate(slot);
}

// Redraws the selected slot, which need not be the raised one, and places the small burst on the
// raised slot. Cancelling the waiting calls means that, of several raises in a row, the last alone
// gets its sound and small burst; after the pack for all pieces that is slot 4.
void EquipManager::Celebrate(int slot) {
    SetData();
    UpgradeWidgets::PlayEffect(*m_bigBurst);
    // Five slots raised at once make one sound.
    CancelAllCalls();
    CallLater("Sound", m_levelUpDelay, [] { AudioMusicManager::PlayEffectByID(GameDefine::UI_levelup_wpn); });
    CallLater("SmallBurst", kSmallBurstDelay, [this, slot] {
        m_smallBurst->SetLocalPosition(SlotPicture(slot)->LocalPosition() + kBurstOffset);
        UpgradeWidgets::PlayEffect(*m_smallBurst);
    });
}

}  // namespace game
