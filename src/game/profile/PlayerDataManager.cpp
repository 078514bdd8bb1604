/*
 * Owns the player's profile in two layers: the `P_` records, which `SaveManager` loads and stores,
 * and the hero and gun stats that are worked out from them for play. Start-up fills the records
 * from the store or the starting tables, and `Init` then builds the hero, the gun stats that
 * depend on it, and the event handlers. Gold and diamonds live in their own members and are copied
 * into the player info before it is stored. Changes to gold, diamonds, experience and settings are
 * saved at once, while strength and item counts are only changed in memory.
 */
#include "game/profile/PlayerDataManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/platform/Input.h"
#include "game/core/EventName.h"
#include "game/core/Logger.h"
#include "game/core/audio/AudioMusicManager.h"
#include "game/data/Tables.h"
#include "game/economy/live/UDActMgr.h"
#include "game/hud/BattleUIManager.h"
#include "game/menu/WeaponDataManager.h"
#include "game/player/guns/HeroWeaponData.h"
#include "game/profile/energy/EnergyMgr.h"
#include "game/profile/save/SaveManager.h"
#include "game/profile/save/Stored.h"

namespace game {
namespace {

constexpr float kSmallScreenWidth = 1000;
constexpr int kSmallScreenSensitivity = 60;
/// From this hero level on, every start and every gain of experience switches aim assist on.
constexpr int kAssistedLevel = 2;

// `Refused` leaves the balance untouched, `Made` applies the whole amount, and `Capped` applies
// only the part that fits.
enum class Change { Refused, Made, Capped };

/// Without wrapping: an amount past the integers fills the balance to the cap (docs/decisions.md).
Change AddToBalance(int& balance, int amount) {
    // Summed in 64 bits so that two large integers cannot overflow. From a balance of 100, -150
    // gives -50 and is refused, while -100 gives 0 and is made.
    const std::int64_t sum = std::int64_t{balance} + amount;
    if (sum < 0) return Change::Refused;
    balance = static_cast<int>(std::min<std::int64_t>(sum, GameDefine::MONEY_UP_LINE));
    // The balance differs from the sum only when the cap cut it.
    return sum == balance ? Change::Made : Change::Capped;
}

int Initial(const std::string& column) {
    return initial_info::Instance().getInt(0, column);
}

/// The columns of slots count from 1.
int Initial(const char* stem, int slot) {
    return Initial(stem + std::to_string(slot + 1));
}

int FirstHeroId() {
    return hero::Instance().getInt(0, "hero_ID");
}

// A stored id that its table does not know would leave the player without a hero, a gun or a piece of equipment.

// Each repair is logged with its key.

void Replace(std::string_view key, int& stored, int replacement) {
    // Also keeps the log quiet for an empty gun slot whose starting value is -1 as well.
    if (stored == replacement) return;
    engine::LogWarning(fmt::format("the stored {} is {}, which the game does not know, so it is taken as {}", key,
                                   stored, replacement));
    stored = replacement;
}

void RepairRole(GameDefine::P_RoleData& role) {
    // Holds hero id * 1000 + level, so 1001 would stand for hero 1 at level 1.
    const int firstHero = Initial("hero_all_ID");
    if (!hero::Instance().Has(role.m_roleID)) Replace("PlayerData_m_roleID", role.m_roleID, firstHero / 1000);
    // Checked after the hero id is repaired, because a level is only known together with its hero.
    if (!hero_up::Instance().Has(role.m_roleID * 1000 + role.m_level)) {
        Replace("PlayerData_m_level", role.m_level, firstHero % 1000);
    }
    for (int slot = 0; slot < std::ssize(role.m_equipID); ++slot) {
        const int first = Initial("equip_all_ID", slot);
        int& id = role.m_equipID[slot];
        // A piece must also belong to its slot. If the slot starts with 2001, a stored 3005 is
        // replaced even when the table knows it, since family 3 is not family 2.
        if (id / 1000 != first / 1000 || !equip_up::Instance().Has(id)) {
            Replace(fmt::format("PlayerData_m_equipID{}", slot), id, first);
        }
    }
}

void RepairGuns(GameDefine::WeaponSlots& slots) {
    for (int slot = 0; slot < std::ssize(slots); ++slot) {
        int& id = slots[slot].m_weaponID;
        // A probe: an id that is no gun of the slot's family, an empty slot's -1 among them, is what it looks for.
        if (wpnConfig::Instance().getIntById(MayBeAbsent(id / 1000), "wpn_type") != slot + 1) {
            Replace(fmt::format("WeaponData_m_weaponID{}", slot), id, Initial("wpn_all_ID", slot));
        }
    }
}

}  // namespace

PlayerDataManager& PlayerDataManager::GetInstance() {
    // Allocated and not deleted, so the profile stays usable while other static objects are
    // destroyed at exit.
    static PlayerDataManager& instance = *new PlayerDataManager;
    return instance;
}

PlayerDataManager::PlayerDataManager() {
    P_playerData.m_UniqueID = 1;
    P_playerData.m_roleID = FirstHeroId();
    P_playerData.m_level = hero_up::Instance().getInt(0, "hero_LV");
    // `LoadWeaponStats` fills these records without checking for null, so each slot needs one from
    // the start.
    for (auto& stats : m_weaponData) stats = std::make_shared<HeroWeaponData>();
}

// Fills the records in memory only; the aim setting and the starting part levels are the parts it
// saves itself.
void PlayerDataManager::initDefaultData() {
    const int heroAllID = Initial("hero_all_ID");
    P_playerData.m_roleID = hero_up::Instance().getIntById(heroAllID, "hero_ID");
    P_playerData.m_level = hero_up::Instance().getIntById(heroAllID, "hero_LV");
    P_playerData.m_curExp = Initial("hero_EXP");
    for (int slot = 0; slot < std::ssize(P_playerData.m_equipID); ++slot) {
        P_playerData.m_equipID[slot] = Initial("equip_all_ID", slot);
    }

    // The live balance and the stored copy start equal, since either may be read before the first
    // save.
    m_Diamonds = P_playerinfo.m_Diamonds = Initial("diamond_nub");
    m_GoldMoney = P_playerinfo.m_GoldMoney = Initial("gold_nub");
    // A width of exactly 1000 still counts as small and takes the fixed sensitivity instead of the
    // table's.
    const bool isSmallScreen = engine::Screen::Size().x <= kSmallScreenWidth;
    P_playerinfo.m_TouchSen = isSmallScreen ? kSmallScreenSensitivity : Initial("sensitivity");
    // The table says whether sound is on and the record whether it is off, so the value is turned
    // round.
    P_playerinfo.m_IsMusicClose = Initial("music") == 0;
    P_playerinfo.m_IsEffectclose = Initial("sound_effect") == 0;
    P_playerinfo.m_IsPopBuyUI = true;

    for (int slot = 0; slot < std::ssize(P_weaponData); ++slot) {
        P_weaponData[slot].m_weaponID = Initial("wpn_all_ID", slot);
        P_itemData[slot] = {Initial("item_ID", slot), Initial("item_nub", slot)};
    }
    P_gameData.m_level_no_s = Initial("level_no");
    SetIsAssistAim(Initial("aim_assist") == 1);
    SetStartingPartLevels();
}

void PlayerDataManager::SetStartingPartLevels() {
    // Ends at the first empty slot, so a gun after a gap would get no starting part levels.
    for (int slot = 0; slot < std::ssize(P_weaponData) && P_weaponData[slot].m_weaponID != -1; ++slot) {
        for (int partIndex = 0; partIndex < WeaponDataManager::WEAPONPARTALLNUM; ++partIndex) {
            // `AddPartLevel` takes a difference: a starting level of 3 adds 2, and a level of 1
            // adds nothing.
            WeaponDataManager::instance().AddPartLevel(P_weaponData[slot].m_weaponID / 1000, partIndex,
                                                       Initial("wpn_lv", slot) - 1);
        }
    }
    SaveManager::Instance().saveWeaponLevel();
    SaveManager::Instance().saveWeaponLock();
}

void PlayerDataManager::LoadPlayerData() {
    SaveManager& save = SaveManager::Instance();
    P_playerData = save.LoadPlayerData();
    // Comes before the level is read below and before `Init` builds the hero from this record.
    RepairRole(P_playerData);
    if (P_playerData.m_level >= kAssistedLevel) SetIsAssistAim(true);
    P_weaponData = save.LoadWeapondata();
    RepairGuns(P_weaponData);
    P_itemData = save.LoadItemData();
    P_playerinfo = save.LoadPlayerInfo();
    // This setter saves the whole player info, so it must follow the load, or defaults would be
    // written over the stored wallet and settings.
    SetIsPopBuyUI(P_playerinfo.m_IsPopBuyUI);
    // Only the live balance is held to its range here; the record takes it over at the next
    // `SavePlayerData`.
    m_Diamonds = Stored::Held("PlayerInfo_m_Diamonds", P_playerinfo.m_Diamonds, 0, GameDefine::MONEY_UP_LINE);
    m_GoldMoney = Stored::Held("PlayerInfo_m_GoldMoney", P_playerinfo.m_GoldMoney, 0, GameDefine::MONEY_UP_LINE);
    P_gameData = save.LoadGameData();
    save.loadLuckBag();
}

void PlayerDataManager::Init() {
    // The hero comes first, because the gun stats cannot be loaded without it.
    initPlayerData();
    initWeapenData();
    // Replaces the item slots filled earlier, so each count starts at 0. `AddItemNum` finds a slot
    // by these ids.
    P_itemData = {{{GameDefine::IntGRENADE_ID, 0}, {GameDefine::IntRPG_ID, 0}, {GameDefine::IntCURE_ID, 0}}};
    RegisterAll1();
}

void PlayerDataManager::SavePlayerData() {
    SaveManager& save = SaveManager::Instance();
    // The live balances are the current ones; without these copies the last recorded wallet would
    // be stored again.
    P_playerinfo.m_Diamonds = m_Diamonds;
    P_playerinfo.m_GoldMoney = m_GoldMoney;
    save.SavePlayerData(P_playerData);
    save.SaveWeaponData(P_weaponData);
    save.SaveItemData(P_itemData);
    save.SavePlayerInfo(P_playerinfo);
    save.SaveGameData(P_gameData);
}

void PlayerDataManager::initPlayerData() {
    RebuildHero(P_playerData.m_curExp);
    m_isAssistAnim = SaveManager::Instance().GetAssistAim();
}

void PlayerDataManager::SetPlayerData(const GameDefine::P_RoleData& role) {
    RebuildHero(role.m_curExp);
}

void PlayerDataManager::RebuildHero(int experience) {
    // A role id of 0 means no hero is chosen, and the first row of the hero table stands in at
    // level 1.
    const bool hasHero = P_playerData.m_roleID != 0;
    // In place, since others share the record.
    if (!m_playerData) m_playerData = std::make_shared<HeroData>();
    m_playerData->initAllData(hasHero ? P_playerData.m_roleID : FirstHeroId(), hasHero ? P_playerData.m_level : 1,
                              GetFirstWeaponIDs(), P_playerData.m_equipID);
    // Set after `initAllData`, so that the given experience is what remains in the record.
    m_playerData->hero_cur_EXP = experience;
}

bool PlayerDataManager::MoneyChange(int amount) {
    const Change change = AddToBalance(m_GoldMoney, amount);
    if (change == Change::Refused) return false;
    engine::EventBus::Send(EventName::PLAYERDATACHANGE);
    engine::EventBus::Send(EventName::WEAPONUIREFRESH);
    SavePlayerData();
    // A capped gain also gives false, but by then it has been announced and saved, so false alone
    // does not mean that nothing changed.
    return change == Change::Made;
}

bool PlayerDataManager::DiamondsChange(int amount) {
    const Change change = AddToBalance(m_Diamonds, amount);
    if (change == Change::Refused) return false;
    // `SavePlayerInfo` stores the record and not the live balance, so the record has to be brought
    // up to date first.
    P_playerinfo.m_Diamonds = m_Diamonds;
    engine::EventBus::Send(EventName::PLAYERDATACHANGE);
    SaveManager::Instance().SavePlayerInfo(P_playerinfo);
    // Only spending is counted, as a positive number: a change of -30 reports 30.
    if (amount < 0) UDActMgr::Instance().StatisticsData(EN_CDTYPE::CostDiamond, -amount);
    return change == Change::Made;
}

bool PlayerDataManager::StrengthChange(int amount) {
    // Unlike the wallet, a cost that is too high still empties the balance: 5 with -8 becomes 0
    // and gives false, without an event. There is no cap and nothing is saved.
    const bool isCovered = m_Strength + amount >= 0;
    m_Strength = isCovered ? m_Strength + amount : 0;
    if (isCovered) engine::EventBus::Send(EventName::PLAYERDATACHANGE);
    return isCovered;
}

bool PlayerDataManager::AddExp(float amount) {
    // Leaves before anything is announced or saved. Beyond this point the hero record must exist,
    // so `Init` has to have run.
    if (amount < 0 || IsAtTopLevel()) return false;
    engine::EventBus::Send(EventName::PLAYERDATACHANGE);
    bool hasLevelledUp = false;
    // A level at a time, so that the top level stops it; a step that gains no level is the last.
    for (float left = amount; left > 0 && !IsAtTopLevel();) {
        // With 30 missing to the next level, 100 is split into a step of 30 that gains the level
        // and 70 for the next. If that level needs 80, the 70 gains none and the loop ends.
        const float step = std::min(left, m_playerData->ExpToNextLevel());
        if (!m_playerData->HeroAddExp(step)) break;
        hasLevelledUp = true;
        left -= step;
    }
    if (hasLevelledUp && EnergyMgr::Instance().m_myData) {
        // Before the energy is set up, it takes the limit from the hero as it is.
        EnergyMgr::Instance().UpdateEnergyLimitUp(static_cast<int>(m_playerData->hero_Energy_max));
    }
    // The role record is what gets saved and what `RebuildHero` starts from, so it must follow the
    // hero record here.
    P_playerData.m_curExp = m_playerData->hero_cur_EXP;
    P_playerData.m_level = m_playerData->hero_cur_level;
    if (P_playerData.m_level >= kAssistedLevel) SetIsAssistAim(true);
    SaveManager::Instance().SavePlayerData(P_playerData);
    return hasLevelledUp;
}

bool PlayerDataManager::IsAtTopLevel() const {
    // The hero's own table may end below `kTopLevel`; a negative experience limit marks that end.
    return GetPlayerLevel() >= kTopLevel || (m_playerData && m_playerData->hero_MaxEXP < 0);
}

int PlayerDataManager::GetPlayerLevel() const {
    // Before `Init` there is no hero record, so the role's level answers.
    return m_playerData ? m_playerData->hero_cur_level : P_playerData.m_level;
}

HeroData& PlayerDataManager::GetHeroDataByLevel(int level) {
    if (Lv_herodata) {
        // With the equipment too, which may have been upgraded since the last preview.
        Lv_herodata->initAllData(P_playerData.m_roleID, level, GetFirstWeaponIDs());
    } else {
        Lv_herodata = std::make_unique<HeroData>(P_playerData.m_roleID, level);
    }
    return *Lv_herodata;
}

bool PlayerDataManager::IsEquipedWeapon(int weaponID) const {
    // Compares the full number with its level: carrying 5012 does not count as carrying 5013.
    // Asking for -1 tells whether a slot is empty.
    return std::ranges::count(P_weaponData, weaponID, &GameDefine::P_WeaponData::m_weaponID) > 0;
}

void PlayerDataManager::ChangeWeaponInPackage(int pos, int weaponID) {
    P_weaponData.at(pos).m_weaponID = weaponID;
    LoadWeaponStats(pos, weaponID);
    SavePlayerData();
}

void PlayerDataManager::initWeapenData(const GameDefine::WeaponSlots& slots) {
    // Loads stats for the given slots without making them the carried guns; `SetWeaponData` does
    // both.
    for (int slot = 0; slot < std::ssize(slots); ++slot) LoadWeaponStats(slot, slots[slot].m_weaponID);
}

void PlayerDataManager::SetWeaponData(const GameDefine::WeaponSlots& slots) {
    P_weaponData = slots;
    for (int slot = 0; slot < std::ssize(slots); ++slot) {
        // The stats are looked up by the joined number: gun 5 at level 12 loads 5012.
        LoadWeaponStats(slot, slots[slot].m_weaponID * 1000 + slots[slot].m_level);
    }
}

void PlayerDataManager::LoadWeaponStats(int slot, int weaponID) {
    // Without a hero the slot keeps the stats it had.
    if (!m_playerData) return Logger::LogError("playerData is null !!!");
    m_weaponData[slot]->LoadDataById(std::to_string(weaponID));
    m_weaponData[slot]->PlayerAdd(*m_playerData);
}

// Sets the count instead of adding to it: 3 held and a count of 2 leaves 2. An id that no slot
// holds is ignored.
void PlayerDataManager::AddItemNum(int itemID, int count) {
    for (GameDefine::P_ItemData& item : P_itemData) {
        if (item.m_itemID == itemID) item.m_itemNum = count;
    }
}

void PlayerDataManager::SetIsPopBuyUI(bool on) {
    m_IsPopBuyUI = P_playerinfo.m_IsPopBuyUI = on;
    SaveManager::Instance().SavePlayerInfo(P_playerinfo);
}

// Kept outside the player info, under a save of its own, so `SavePlayerData` does not write it.
bool PlayerDataManager::SetIsAssistAim(bool on) {
    m_isAssistAnim = on;
    SaveManager::Instance().SaveAssistAim(on);
    return on;
}

void PlayerDataManager::SwitchMusic(bool off) {
    // True means silent, in the audio flag, the stored setting and the event alike.
    AudioMusicManager::IsMusicClose = P_playerinfo.m_IsMusicClose = off;
    SaveManager::Instance().SavePlayerInfo(P_playerinfo);
    engine::EventBus::Send(EventName::MUSICSTOP, off);
}

void PlayerDataManager::SwitchEffect(bool off) {
    AudioMusicManager::IsEffectClose = P_playerinfo.m_IsEffectclose = off;
    // Effects are paused or resumed directly, while music is told through an event.
    if (off) {
        AudioMusicManager::PauseAllEffect();
    } else {
        AudioMusicManager::RecoverAllEffect();
    }
    SaveManager::Instance().SavePlayerInfo(P_playerinfo);
}

void PlayerDataManager::GameBegin() {
    // Leaves the battle buff alone, as it was bought before the battle; `BattleOver` clears it.
    m_IsGameOver = false;
    m_IsPlayerShoot = false;
    m_gameState = GameDefine::E_GameState::E_GamePlay;
}

void PlayerDataManager::BattleOver() {
    m_IsGameOver = true;
    m_IsPlayerShoot = false;
    m_battlebuffID = 0;
    m_battlebuffValue = 0;
    m_gameState = GameDefine::E_GameState::E_GameOver;
    // Told last, so that the HUD finds the state already set to over.
    if (BattleUIManager* hud = BattleUIManager::Instance()) hud->GameOver();
}

void PlayerDataManager::RegisterAll1() {
    // Clears earlier handlers first, so that a repeated `Init` does not make each event run them
    // twice.
    UnregisterAll1();
    Listen(EventName::GAMEOVER, &PlayerDataManager::BattleOver);
    Listen(EventName::MUSIC, &PlayerDataManager::SwitchMusic);
    Listen(EventName::EFFECT, &PlayerDataManager::SwitchEffect);
}

void PlayerDataManager::UnregisterAll1() {
    UnlistenAll();
}

}  // namespace game
