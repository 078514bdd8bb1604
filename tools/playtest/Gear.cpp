/*
 * Moves a player's equipment between three forms: a row of the par table, a Gear in memory, and
 * the live profile. Par reads a row and Row writes one; Held reads the profile and Grant changes
 * it. Ids carry levels in their last digits, so much of the work is division and remainder. Grant
 * adds to what the profile has and so belongs on a new one, once per save.
 */
#include "playtest/Gear.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "game/data/CSVReader.h"
#include "game/menu/WeaponDataManager.h"
#include "game/profile/PlayerDataManager.h"
#include "game/profile/items/ItemManager.h"
#include "game/profile/save/SaveManager.h"
#include "playtest/Session.h"

namespace playtest {

using namespace game;

namespace {

constexpr int kParts = WeaponDataManager::WEAPONPARTALLNUM;
constexpr const char* kGunColumns[] = {"rifle", "sniper", "machine_gun"};

// Stops at three, so a hoard of 50 medkits counts as 3.
int Count(int item) {
    constexpr int kMostCounted = 3;
    return std::min(ItemManager::instance().getItemNumById(item), kMostCounted);
}

// The last two digits of a part's id are its level. Levels 5,5,4,4,4,4,4 add up to 30, and 30 / 7
// gives 4.
int AveragePartLevel(int gun) {
    int sum = 0;
    for (int part = 0; part < kParts; ++part) sum += WeaponDataManager::instance().GetPartID(gun, part) % 100;
    return sum / kParts;
}

}  // namespace

Gear Gear::Par(int level) {
    std::ostringstream text;
    text << std::ifstream(PLAYTEST_PAR_FILE).rdbuf();
    CSVReader table;
    table.Parse(text.str());
    table.RefreshDataDic();
    // Checked before any cell is read, so that a level without a row ends in a Failure that names
    // it.
    if (!table.FindRow(std::to_string(level)))
        throw Failure(fmt::format("{} lacks level {}", PLAYTEST_PAR_FILE, level));

    const auto cell = [&](const std::string& column) { return table.getIntById(level, column); };
    Gear gear{.heroLevel = cell("hero"),
              .equipmentLevel = cell("equipment"),
              .grenades = cell("grenades"),
              .rockets = cell("rockets"),
              .medkits = cell("medkits")};
    // The order of kGunColumns sets the slots: rifle 0, sniper 1, machine gun 2.
    for (int slot = 0; const std::string column : kGunColumns)
        gear.guns[slot++] = {cell(column), cell(column + "_parts")};
    return gear;
}

int Gear::SlotOf(int gun) {
    const int family = WeaponDataManager::FamilyOfGun(gun);
    const int tier = gun % 100;
    // Both the tier and the family must be in range, so a result other than -1 is a valid index
    // into `guns`.
    const bool isPlayers =
        tier >= 1 && tier <= WeaponDataManager::WEAPONNUM && family >= 0 && family < std::ssize(Gear{}.guns);
    return isPlayers ? family : -1;
}

Gear Gear::With(int gun) const {
    Gear gear = *this;
    // Needs a gun for which SlotOf gives a slot, as the result is used as an index.
    gear.guns[SlotOf(gun)] = {gun, guns[0].partLevel};
    return gear;
}

Gear Gear::Held() {
    const PlayerDataManager& profile = PlayerDataManager::GetInstance();
    int equipment = 0;
    for (int id : profile.P_playerData.m_equipID) equipment += id % 1000;
    Gear gear{.heroLevel = profile.GetPlayerLevel(),
              .equipmentLevel = equipment / static_cast<int>(profile.P_playerData.m_equipID.size()),
              .grenades = Count(GameDefine::IntGRENADE_ID),
              .rockets = Count(GameDefine::IntRPG_ID),
              .medkits = Count(GameDefine::IntCURE_ID)};
    // A weapon id is the gun's id times 1000 plus a remainder, so 1101001 gives 1101. A slot
    // without a weapon keeps Gear's default, which for slot 0 is gun 1101.
    for (int slot = 0; slot < std::ssize(gear.guns); ++slot) {
        const int gun = profile.P_weaponData[slot].m_weaponID / 1000;
        if (gun > 0) gear.guns[slot] = {gun, AveragePartLevel(gun)};
    }
    return gear;
}

void Gear::Grant() const {
    PlayerDataManager& profile = PlayerDataManager::GetInstance();
    WeaponDataManager& armoury = WeaponDataManager::instance();
    profile.P_playerData.m_level = heroLevel;
    // A new profile's levels start at 1, so only the difference is added: level 3 adds 2, level 1
    // nothing.
    for (int& id : profile.P_playerData.m_equipID) id += equipmentLevel - 1;
    for (int slot = 0; slot < std::ssize(guns); ++slot) {
        // An empty slot leaves the profile's own weapon there alone.
        if (guns[slot].id == 0) continue;
        armoury.weaponUnLock(guns[slot].id);
        for (int part = 0; part < kParts; ++part) armoury.AddPartLevel(guns[slot].id, part, guns[slot].partLevel - 1);
        profile.P_weaponData[slot].m_weaponID = guns[slot].id * 1000 + 1;
    }
    ItemManager::instance().AddItem(GameDefine::IntGRENADE_ID, grenades);
    ItemManager::instance().AddItem(GameDefine::IntRPG_ID, rockets);
    ItemManager::instance().AddItem(GameDefine::IntCURE_ID, medkits);

    SaveManager::Instance().saveWeaponLevel();
    profile.SavePlayerData();
    profile.initPlayerData();
    profile.initWeapenData();
}

std::string Gear::Row(int level) const {
    // The order must match kHeading, because Par finds cells by those column names. The default
    // gear at level 1 gives "1,1,1,1101,1,0,1,0,1,0,0,0".
    std::string row = fmt::format("{},{},{}", level, heroLevel, equipmentLevel);
    for (const Gun& gun : guns) row += fmt::format(",{},{}", gun.id, gun.partLevel);
    return row + fmt::format(",{},{},{}", grenades, rockets, medkits);
}

}  // namespace playtest
