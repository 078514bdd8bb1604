// WeaponDataManager: the guns' parts, their bonuses and their upgrades.

#include <algorithm>
#include <ranges>

#include "engine/base/Random.h"
#include "game/core/IconManager.h"
#include "game/data/Tables.h"
#include "game/economy/BuyManager.h"
#include "game/menu/WeaponDataManager.h"
#include "game/menu/tutorial/GuideManager.h"
#include "game/profile/AddObjectManager.h"
#include "game/profile/PlayerDataManager.h"
#include "game/profile/items/ItemManager.h"
#include "game/profile/save/SaveManager.h"

namespace game {
namespace {

constexpr int kTopLevel = WeaponDataManager::WEAPONMAXLEVEL;
constexpr int kGunUpgradeLesson = 1;
// The end of iota is exclusive, so this runs over the part ids 1 to 7.
constexpr auto kParts = std::views::iota(1, WeaponDataManager::WEAPONPARTALLNUM + 1);
/// The column of each part's own bonus.
constexpr const char* kBonusColumns[] = {"penetrate_add", "magazine_size_add", "crit_add",        "recoil_add",
                                         "accuracy_add",  "fire_rate_add",     "reload_speed_add"};

bool IsPart(int partID) {
    return partID >= kParts.front() && partID <= kParts.back();
}

// The row id packs gun, part and level: gun 1101, part 3, level 12 gives 1101000 + 300 + 12 =
// 1101312. A level above 40 is cut to 40, so a lookup stays on the part's top row.
int PartRow(int weaponID, int partID, int level) {
    return weaponID * 1000 + partID * 100 + std::min(level, kTopLevel);
}

// The level is the last two digits: 1101312 gives 12. It also gives 0 for the row 0 that GetPartID
// returns for an unknown gun or part.
int LevelOf(int row) {
    return row % 100;
}

// The range check keeps partID - 1 inside kBonusColumns; a partID outside 1 to 7 gives -1 without
// reading the table.
float OwnBonus(int row, int partID) {
    return IsPart(partID) ? wpn_parts::Instance().getFloatById(row, kBonusColumns[partID - 1]) : -1;
}

int Attack(int row) {
    return wpn_parts::Instance().getIntById(row, "fire_power_add");
}

// An upgrade that lists no materials passes, since all_of is true for an empty list.
bool HasMaterials(const WeaponDataManager::ST_WEAPONPART& part) {
    return std::ranges::all_of(part.m_requestMaters, [](const WeaponDataManager::ST_WEAPONREQUESTINFO& material) {
        return ItemManager::instance().getItemNumById(material.m_id) >= material.m_count;
    });
}

// Counts an attempt as well as a success: WeaponPartUpgrade calls it before the roll.
void CountUpgrade() {
    SaveManager::Instance().addWeaponUpNum(1);
    SaveManager::Instance().addDailyDataByType(GameDefine::DailyDataType::e_weaponUp, 1);
}

}  // namespace

// Joins two tables: the part's own row, and the row of `cost` that its cost_ID names. The result
// is a copy, so it keeps the old level's values after the part's level changes.
WeaponDataManager::ST_WEAPONPART WeaponDataManager::SetPartData(const RowId& truePartID) const {
    const CSVReader& table = wpn_parts::Instance();
    const auto whole = [&](const char* column) { return table.getIntById(truePartID, column); };
    const auto number = [&](const char* column) { return table.getFloatById(truePartID, column); };
    ST_WEAPONPART part;
    part.m_id = whole("wpn_parts_type");
    part.m_level = whole("wpn_parts_lv");
    part.m_combat = whole("wpn_combat_add");
    part.m_attack = whole("fire_power_add");
    part.m_penetrate = number("penetrate_add");
    part.m_crit = number("crit_add");
    part.m_rateSpeed = number("fire_rate_add");
    part.m_size = number("magazine_size_add");
    part.m_reloadSpeed = number("reload_speed_add");
    part.m_accuracy = number("accuracy_add");
    part.m_recoil = number("recoil_add");
    part.m_needGold = whole("wpn_up_gold");
    part.m_needDiamond = whole("wpn_up_diamond");
    part.m_success = number("wpn_success");
    part.m_costID = table.getById(truePartID, "cost_ID");

    const CSVReader& costs = cost::Instance();
    part.m_reqestCount = costs.getIntById(part.m_costID, "cost_type");
    // The material columns are numbered from 1: a cost_type of 2 reads obj_ID_1 with obj_nub_1,
    // then obj_ID_2 with obj_nub_2.
    for (int n = 1; n <= part.m_reqestCount; ++n) {
        part.m_requestMaters.push_back({costs.getIntById(part.m_costID, "obj_ID_" + std::to_string(n)),
                                        costs.getIntById(part.m_costID, "obj_nub_" + std::to_string(n))});
    }
    return part;
}

// Must run before an upgrade, and again after a level gained, because the payment, the materials
// and the success roll all read m_curPartData as it was filled here.
void WeaponDataManager::ChosePartByWeapon(int partID) {
    ChoosePart(partID);
    const int row = GetPartTrueID(partID);
    m_curPartData = SetPartData(row);
    // A part at the top level has no next row, and its next level reads as none.
    m_nextPartData = SetPartData(MayBeAbsent(LevelOf(row) <= kTopLevel ? row + 1 : row));
}

engine::SpriteRef WeaponDataManager::GetPartIcon(int partID) const {
    const std::string column = "wpn_parts_" + std::to_string(partID);
    return IconManager::Instance().GetSpriteByImgName(wpnConfig::Instance().getById(getWeaponId(), column));
}

// For gun 1101 and part 2 this is 1101240. Part 0 stands for no part and gives 0.
int WeaponDataManager::GetPartMaxLevel(int partID) const {
    return partID == 0 ? 0 : PartRow(getWeaponId(), partID, kTopLevel);
}

bool WeaponDataManager::IsWeaponPartMax(int partID) const {
    return LevelOf(GetPartTrueID(partID)) >= kTopLevel;
}

bool WeaponDataManager::IsWeaponPartAllMax() const {
    return std::ranges::all_of(kParts, [this](int partID) { return IsWeaponPartMax(partID); });
}

bool WeaponDataManager::WeaponPartUpgrade(int partID) {
    // IsMoneyEnough takes the gold, so it has to come last: an unknown part or one at the top
    // level is turned away before anything is paid.
    if (!IsPart(partID) || IsWeaponPartMax(partID) || !IsMoneyEnough()) return false;
    CostMater();
    CountUpgrade();
    // Gold and materials are gone by now. A failed roll leaves the level as it was, so there is
    // nothing to save.
    if (!CanSuccess()) return false;
    GuideManager::Instance().SetGuideModeStatus(kGunUpgradeLesson);
    SetCurWeaponPartLevel(partID - 1, 1);
    SaveManager::Instance().saveWeaponLevel();
    return true;
}

bool WeaponDataManager::QuickPartUpgrade(int partID) {
    // The order matters here too: IsShowQuickUpgrade rules out a price of -1 before
    // IsDiamondEnough passes the price on as a payment.
    if (!IsPart(partID) || IsWeaponPartMax(partID) || !IsShowQuickUpgrade() || !IsDiamondEnough()) return false;
    CountUpgrade();
    SetCurWeaponPartLevel(partID - 1, 1);
    SaveManager::Instance().saveWeaponLevel();
    return true;
}

void WeaponDataManager::OnceUpgradeMax(int weaponID, int partID) {
    // Adds just the missing levels: a part at 37 gains 3. The lower bound of 0 keeps a part that
    // is already past the top from being taken down. Nothing is charged here, so the payment must
    // be settled before the call.
    AddPartLevel(weaponID, partID - 1, std::max(kTopLevel - LevelOf(GetPartConfigID(weaponID, partID)), 0));
    CountUpgrade();
    SaveManager::Instance().saveWeaponLevel();
}

void WeaponDataManager::OnceUpgradeAllMax(int weaponID) {
    // Each part is counted and saved on its own, so one call adds seven upgrades to the counts,
    // including parts that were already at the top.
    for (int partID : kParts) OnceUpgradeMax(weaponID, partID);
}

bool WeaponDataManager::IsMoneyEnough() {
    return BuyManager::Pay(GameDefine::EN_UnitType::UnitGold, m_curPartData.m_needGold) == Payment::Paid;
}

bool WeaponDataManager::IsDiamondEnough() {
    return BuyManager::Pay(GameDefine::EN_UnitType::UnitDiamond, m_curPartData.m_needDiamond) == Payment::Paid;
}

bool WeaponDataManager::GoldEnough(int price) const {
    return PlayerDataManager::GetInstance().MoneyEnough(price);
}

bool WeaponDataManager::CheckMater() const {
    return HasMaterials(m_curPartData);
}

void WeaponDataManager::CostMater() {
    for (const ST_WEAPONREQUESTINFO& material : m_curPartData.m_requestMaters) {
        // Materials are taken by adding a negative count. Nothing here checks the stock, which is
        // why CheckMater has to come first.
        AddObjectManager::Instance().AddObjectByObjectInfo(
            {GameDefine::EN_ObjectType::ObjectItem, material.m_id, -material.m_count});
    }
}

bool WeaponDataManager::CanSuccess() const {
    // The chance is a fraction of 1: 0.25 works about one time in four, and 1 cannot fail.
    return engine::Random::Range(0.f, 1.f) <= m_curPartData.m_success;
}

// partIndex counts from 0 and IsPart from 1, hence the + 1. The check also guards the access to
// m_level, which must hold an entry for each of the seven parts.
int WeaponDataManager::GetPartID(int weaponID, int partIndex) const {
    const auto gun = std::ranges::find(m_parts, weaponID, &ST_SAVEPARTS::m_weaponUniteID);
    return gun != m_parts.end() && IsPart(partIndex + 1) ? gun->m_level[partIndex] : 0;
}

void WeaponDataManager::AddPartLevel(int weaponID, int partIndex, int addLevel) {
    const auto gun = std::ranges::find(m_parts, weaponID, &ST_SAVEPARTS::m_weaponUniteID);
    // Adding to the row id raises the level, as the level is its last digits. Too large a step
    // runs into the part's digit: 1101340 + 60 is 1101400, a row number of part 4. Callers
    // therefore have to keep the result at 40 or below.
    if (gun != m_parts.end() && IsPart(partIndex + 1)) gun->m_level[partIndex] += addLevel;
}

float WeaponDataManager::GetPartCurAttachAttr(int weaponID, int partID) const {
    return OwnBonus(GetPartConfigID(weaponID, partID), partID);
}

float WeaponDataManager::GetPartAttachByLevel(int weaponID, int partID, int level) const {
    return OwnBonus(PartRow(weaponID, partID, level), partID);
}

int WeaponDataManager::GetWeaponCurAttack(int weaponID) const {
    int attack = 0;
    for (int partID : kParts) attack += Attack(GetPartConfigID(weaponID, partID));
    return attack;
}

int WeaponDataManager::GetWeaponAttackByLevel(int weaponID, int level) const {
    int attack = 0;
    for (int partID : kParts) attack += Attack(PartRow(weaponID, partID, level));
    return attack;
}

// Reads the part's present row itself instead of m_curPartData, so it can be asked about any gun
// without disturbing the shown selection. GoldEnough only compares, unlike IsMoneyEnough.
bool WeaponDataManager::IsPartUp(int weaponID, int partID) const {
    if (!IsPart(partID)) return false;
    const ST_WEAPONPART part = SetPartData(GetPartConfigID(weaponID, partID));
    return part.m_level < kTopLevel && HasMaterials(part) && GoldEnough(part.m_needGold);
}

bool WeaponDataManager::IsWeaponUp(int weaponID) const {
    return std::ranges::any_of(kParts, [&](int partID) { return IsPartUp(weaponID, partID); });
}

bool WeaponDataManager::IsWeaponTypeUp(int family) const {
    const Family* guns = FamilyOf(family);
    // FamilyOf gives null for a family outside 0 to 2, such as the fourth tab, and the answer is
    // then false. Locked guns are passed over even if their parts could be paid for.
    return guns && std::ranges::any_of(
                       *guns, [this](const auto& entry) { return !entry.second.m_isLock && IsWeaponUp(entry.first); });
}

// A part at level 37 has 3 levels to go, one at 40 has none.
int WeaponDataManager::GetPartCanUpCount(int weaponID, int partID) const {
    return IsPart(partID) ? kTopLevel - LevelOf(GetPartConfigID(weaponID, partID)) : 0;
}

int WeaponDataManager::GetWeaponCanUpCount(int weaponID) const {
    int count = 0;
    for (int partID : kParts) count += GetPartCanUpCount(weaponID, partID);
    return count;
}

// Over the collection's guns: the gun table also lists the enemies' guns, which have no parts (docs/decisions.md).
int WeaponDataManager::GetAllWeaponUpCount() const {
    int count = 0;
    for (const ST_SAVEPARTS& gun : m_parts) count += GetWeaponCanUpCount(gun.m_weaponUniteID);
    return count;
}

}  // namespace game
