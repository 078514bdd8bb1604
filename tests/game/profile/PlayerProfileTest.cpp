/*
 * Checks the player's profile from the first start through loading, repair and later changes to
 * gold, experience, equipment and guns. Many tests write impossible values into the store, enter
 * the game and then expect both a repaired value and a warning that names the key. The others
 * start normally and change the profile through its managers. Expectations mostly read the store
 * as well as memory, since a repair or change that stays in memory would be lost at the next
 * start.
 */
#include <fmt/format.h>
#include <sqlite3.h>

#include <climits>
#include <cstdint>
#include <filesystem>

#include "engine/base/Log.h"
#include "game/core/EventName.h"
#include "game/core/Logger.h"
#include "game/data/Tables.h"
#include "game/economy/LuckBagManager.h"
#include "game/menu/WeaponDataManager.h"
#include "game/player/guns/HeroWeaponData.h"
#include "game/profile/AddObjectManager.h"
#include "game/profile/energy/EnergyMgr.h"
#include "game/profile/items/ItemManager.h"
#include "game/profile/save/SaveUtilty.h"
#include "support/ProfileTest.h"

namespace game {
namespace {

using PlayerProfileTest = ProfileTest;
// Gold and diamonds share this limit.
constexpr int kCap = GameDefine::MONEY_UP_LINE;

TEST_F(PlayerProfileTest, AFirstStartStoresTheDefaultProfile) {
    Start();
    EXPECT_TRUE(GlobalData::m_isNewPlayer);
    EXPECT_EQ(Store().GetInt("Firstgame"), 1);
    EXPECT_EQ(Store().GetInt("PlayerInfo_m_GoldMoney"), initial_info::Instance().getInt(0, "gold_nub"));
    EXPECT_EQ(Store().GetInt("110113"), 1101401);
    // One entry per gun of the family; False marks a gun that the player has, so a new player owns
    // the first.
    EXPECT_EQ(Store().GetString("tujiGunlock"), "False|True|True|True|True|True");
}

TEST_F(PlayerProfileTest, AFirstStartThatFailsIsNotTakenForAProfile) {
    // The row lacks the columns that a new profile is built from, such as gold_nub. The mark
    // Firstgame must then stay unset, or the next start would take a half-built profile for a real
    // one.
    ReplaceTable("initial_info", "ID,hero_all_ID\n1,101001");
    EXPECT_THROW(Start(), playtest::Failure);  // The game stops, naming the table.
    EXPECT_FALSE(Store().Has("Firstgame"));
    expectedErrors = 1;
}

TEST_F(PlayerProfileTest, StoredValuesThatCannotBeFallBackToANewPlayers) {
    const struct {
        const char* key;
        // Numbers go to the nearest possible value, as the level goes to 40 and gold to 0, while
        // ids go back to a default. 201040 is equipment, but not for slot 1, and 1306001 is a gun
        // of the family that goes into slot 2, so slot 1 becomes empty, written as -1.
        int stored, repaired;
    } cases[] = {{"PlayerData_m_level", INT_MAX, 40},    {"PlayerData_m_equipID1", 201040, 202001},
                 {"WeaponData_m_weaponID0", 7, 1101001}, {"WeaponData_m_weaponID1", 1306001, -1},
                 {"PlayerInfo_m_GoldMoney", INT_MIN, 0}, {"110113", -5, 1101401}};
    Store().SetInt("Firstgame", 1);
    // Has no expectation of its own; the game merely has to reach the menu with it.
    Store().SetInt("ActivityCount", INT_MAX);
    Store().SetInt("Mode0LevelStars0", INT_MAX);
    Store().SetInt("LuckBagNumber", -5);
    for (const auto& row : cases) Store().SetInt(row.key, row.stored);
    playtest::EnterMenu(Game());
    for (const auto& row : cases) EXPECT_EQ(Store().GetInt(row.key), row.repaired) << row.key;
    // The one level with stars held a huge number, which counts as the 3 that a level can give.
    EXPECT_EQ(Save().GetAllStarCount(), 3);
    EXPECT_EQ(LuckBagManager::getNumber(), 0);
}

/// Notes every warning that names a key.
class Warnings {
public:
    // The observer is one for the whole process and holds a pointer to this object. So one object
    // may exist at a time, it must not be copied or moved, and it has to be made before the load
    // whose warnings are wanted.
    Warnings() {
        engine::SetLogObserver([this](engine::LogLevel level, std::string_view text) {
            if (level == engine::LogLevel::Warning) m_lines.emplace_back(text);
        });
    }
    ~Warnings() { engine::SetLogObserver(nullptr); }

    // Finds the text anywhere in a line, so the beginning of a key is enough, as with
    // "OwedExperience_" below.
    bool Name(std::string_view key) const {
        return std::ranges::any_of(m_lines,
                                   [&](const std::string& line) { return line.find(key) != std::string::npos; });
    }
    /// The lines that name the key, as a word.
    long Count(std::string_view key) const {
        // The spaces keep Chapter_1 from being counted in a line about Chapter_10. A key at the
        // very start or end of a line is not counted.
        const std::string word = " " + std::string(key) + " ";
        return std::ranges::count_if(m_lines,
                                     [&](const std::string& line) { return line.find(word) != std::string::npos; });
    }

private:
    std::vector<std::string> m_lines;
};

TEST_F(PlayerProfileTest, StoredCountsAreHeldToWhatTheGameCanReach) {
    Store().SetInt("Firstgame", 1);
    Store().SetInt("tacticNum", 1);
    SaveUtilty::SetIntArray("tacticId", {GameDefine::IntGRENADE_ID});
    SaveUtilty::SetIntArray("tacticIdofNum", {INT_MAX});
    Store().SetInt("LuckBagNumber", INT_MAX);
    Store().SetInt("weaponUpNum", INT_MAX);
    Store().SetString("gameSuccessNum", "2147483647");
    Store().SetFloat("OwedExperience_victory", 3e38f);
    // Type, id and number, in the order of ObjectInfo: a huge amount of energy, owed from a
    // victory and paid on the way into the menu.
    SaveUtilty::SetIntArray("OwedObjects_victory", {int(GameDefine::EN_ObjectType::ObjectEnergy), 0, INT_MAX});
    const Warnings warnings;
    playtest::EnterMenu(Game());

    // A grant on top of the count that was stored stops at the cap, rather than wrapping round and emptying it.
    AddObjectManager::Instance().AddObjectByObjectInfo({GameDefine::EN_ObjectType::ObjectItem, 401, 1});
    EXPECT_EQ(ItemManager::instance().getItemNumById(GameDefine::IntGRENADE_ID), GameDefine::COUNT_UP_LINE);
    EXPECT_EQ(Store().GetString("tacticIdofNum"), std::to_string(GameDefine::COUNT_UP_LINE));
    EXPECT_EQ(Store().GetInt("LuckBagNumber"), GameDefine::COUNT_UP_LINE);
    // Adding 1 to a stored INT_MAX would overflow if the count were not held to the cap first.
    Save().addWeaponUpNum(1);
    EXPECT_EQ(Store().GetInt("weaponUpNum"), GameDefine::COUNT_UP_LINE);
    Save().saveSuccessNum();
    EXPECT_EQ(Save().loadSuccessNum(), GameDefine::COUNT_UP_LINE);

    // No victory pays that much, so the owed experience cannot take a new hero to the top.
    EXPECT_LT(Save().LoadPlayerData().m_level, PlayerDataManager::kTopLevel);
    // Paid once, then removed, so that the next start does not pay it again.
    EXPECT_FALSE(Store().Has("OwedExperience_victory"));
    const EnergyData& energy = *EnergyMgr::Instance().m_myData;
    EXPECT_EQ(energy.m_curEnergy, energy.m_saveLimit);
    for (const char* key : {"tacticIdofNum", "LuckBagNumber", "weaponUpNum", "gameSuccessNum", "OwedExperience_"}) {
        EXPECT_TRUE(warnings.Name(key)) << key;
    }
}

TEST_F(PlayerProfileTest, AStoredValueOfAnotherTypeIsReadAsANumberWhereItCanBe) {
    Store().SetInt("Firstgame", 1);
    Store().SetFloat("PlayerInfo_m_GoldMoney", 1234.5f);
    Store().SetString("PlayerInfo_m_Diamonds", "lots");
    const Warnings warnings;
    playtest::EnterMenu(Game());
    // The fraction is dropped and the whole number is written back. Text that is no number counts
    // as 0.
    EXPECT_EQ(Profile().GoldMoney(), 1234);
    EXPECT_EQ(Store().GetInt("PlayerInfo_m_GoldMoney"), 1234);
    EXPECT_EQ(Profile().Diamonds(), 0);
    EXPECT_TRUE(warnings.Name("PlayerInfo_m_GoldMoney"));
    EXPECT_TRUE(warnings.Name("PlayerInfo_m_Diamonds"));
}

TEST_F(PlayerProfileTest, StoredNumbersPastTheirTypeAreHeldToTheirRangesAndLoggedOnce) {
    const auto folder = std::filesystem::temp_directory_path() / ("parapet-wide-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const struct {
        const char* key;
        long long stored;
    } cases[] = {{"PlayerInfo_m_GoldMoney", 4294967396},
                 {"PlayerInfo_m_Diamonds", 4294967297},
                 {"Mode0LevelStates30", -4294967294},
                 {"Chapter_1", 99}};
    {
        // Written through SQLite itself, because the store's SetInt takes an int. The connection
        // is closed before the game opens the same file.
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open((folder / "save.db").c_str(), &database), SQLITE_OK);
        std::string sql =
            "CREATE TABLE settings (key TEXT PRIMARY KEY, value); INSERT INTO settings VALUES "
            "('Firstgame', 1)";
        for (const auto& row : cases) sql += fmt::format(", ('{}', {})", row.key, row.stored);
        EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(database);
    }
    // Has to be set before Game() is first called, since that launches the game with these
    // options.
    options.application.saveFolder = folder.string();
    Game();
    {
        const Warnings warnings;
        playtest::EnterMenu(Game());
        EXPECT_EQ(Profile().GoldMoney(), kCap);
        EXPECT_EQ(Profile().Diamonds(), kCap);
        EXPECT_EQ(Save().ModeGroup[0].LevelStates[30], LevelData::UnfinishLevel);
        // The map and its chest's page read a chapter's chest several times in one visit.
        for (int read = 0; read < 4; ++read) EXPECT_EQ(Save().GetChapterDimandFlag(1), 2);
        // Repeated reads of the same bad value, like the four above, must not repeat the warning.
        for (const auto& row : cases) EXPECT_EQ(warnings.Count(row.key), 1) << row.key;
    }
    // The database is closed before its folder is deleted.
    engine::SettingsStore::Get().Close();
    std::filesystem::remove_all(folder);
}

class StoredLevel : public ProfileTest, public testing::WithParamInterface<std::pair<std::int64_t, int>> {};

// The log names the level that the game takes, also for a number too large for an int, which a save from elsewhere
// may hold (here written as text).
TEST_P(StoredLevel, IsHeldToTheLevelsThatExperienceReachesAndLogged) {
    const auto [stored, held] = GetParam();
    Store().SetInt("Firstgame", 1);
    // True if the number survives the conversion to int. 5000000000 would become 705032704, so it
    // is written as text.
    if (stored == static_cast<int>(stored)) {
        Store().SetInt("PlayerData_m_level", static_cast<int>(stored));
    } else {
        Store().SetString("PlayerData_m_level", std::to_string(stored));
    }
    const Warnings warnings;
    Start();
    EXPECT_EQ(Store().GetInt("PlayerData_m_level"), held);
    EXPECT_EQ(Profile().GetPlayerLevel(), held);
    EXPECT_TRUE(warnings.Name(
        fmt::format("PlayerData_m_level is {}, which the game cannot reach, so it is taken as {}", stored, held)));
}

// 41 and 0 lie directly outside the valid range of 1 to 40.
INSTANTIATE_TEST_SUITE_P(Profile, StoredLevel,
                         testing::Values(std::pair(99999L, 40), std::pair(41L, 40), std::pair(0L, 1), std::pair(-3L, 1),
                                         std::pair(5'000'000'000L, 40)));

TEST_F(PlayerProfileTest, GoldCannotBeOverspent) {
    Start();
    const int gold = Profile().GoldMoney();
    EventCounter changes(EventName::PLAYERDATACHANGE);
    // One more than there is gets refused without an event. Spending exactly everything is
    // allowed.
    EXPECT_FALSE(Profile().MoneyChange(-gold - 1));
    EXPECT_EQ(changes.count, 0);
    EXPECT_TRUE(Profile().MoneyChange(-gold));
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(Store().GetInt("PlayerInfo_m_GoldMoney", -1), 0);
}

TEST_F(PlayerProfileTest, CappedMoneyIsStoredAndAnnounced) {
    Start();
    EventCounter changes(EventName::PLAYERDATACHANGE);
    // False here means that the full amount did not fit. Unlike a refused payment, the change up
    // to the cap is stored and announced.
    EXPECT_FALSE(Profile().MoneyChange(INT_MAX));
    EXPECT_FALSE(Profile().DiamondsChange(INT_MAX));
    EXPECT_EQ(Store().GetInt("PlayerInfo_m_GoldMoney"), kCap);
    EXPECT_EQ(Store().GetInt("PlayerInfo_m_Diamonds"), kCap);
    EXPECT_EQ(changes.count, 2);
}

TEST_F(PlayerProfileTest, ExperienceClimbsSeveralLevelsButNotPastTheTable) {
    ReplaceTable("hero_up",
                 "ID,hero_ID,hero_LV,hero_MaxEXP,hero_HP_add\n"
                 "101001,101,1,100,0\n101002,101,2,100,10\n101003,101,3,500,20");
    Start();
    const int hp = Profile().m_playerData->hero_total_HP;
    // 100 points lead to level 2 and another 100 to level 3, which leaves 40.7, stored as 40.
    EXPECT_TRUE(Profile().AddExp(240.7f));
    EXPECT_EQ(Store().GetInt("PlayerData_m_level"), 3);
    EXPECT_EQ(Store().GetInt("PlayerData_m_curExp"), 40);
    // The hit points of a row replace those of the row before: 20, not 10 + 20.
    EXPECT_EQ(Profile().m_playerData->hero_total_HP, hp + 20);

    EXPECT_FALSE(Profile().AddExp(1000));
    EXPECT_EQ(Store().GetInt("PlayerData_m_level"), 3);
}

TEST_F(PlayerProfileTest, EquipmentUpgradesAreStoredUpToTheLastRow) {
    Start();
    HeroData& hero = *Profile().m_playerData;
    const int hp = Profile().GetHeroDataByLevel(1).hero_total_HP;
    hero.UpgradeEquip(2, 4);
    // Four steps have led to 203005. 500 more would go past the table, so this call changes
    // nothing.
    hero.UpgradeEquip(2, 500);
    EXPECT_EQ(Store().GetInt("PlayerData_m_equipID2"), 203005);
    EXPECT_EQ(hero.hero_total_HP, hp + equip_up::Instance().getIntById(203005, "hero_HP_add"));
    EXPECT_EQ(Profile().GetHeroDataByLevel(1).hero_total_HP, hero.hero_total_HP) << "the preview wears old equipment";
}

TEST_F(PlayerProfileTest, AGoldGrantIsPrintedWhateverTheLogSwitchSays) {
    Start();
    Logger::EnableLog = false;
    engine::SetLogObserver(nullptr);  // Straight to the console.
    testing::internal::CaptureStderr();
    AddObjectManager::Instance().AddObjectByObjectInfo({GameDefine::EN_ObjectType::ObjectGold, 0, 5});
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_NE(printed.find("Moner+\n"), std::string::npos) << printed;
}

TEST_F(PlayerProfileTest, AGrantedGunFillsItsEmptySlot) {
    Start();
    // Gun 1302 takes the empty slot 2. Gun 1303 is of the same family and finds it filled, so it
    // is unlocked but not carried; the second and third entries become False.
    AddObjectManager::Instance().AddObjectByObjectInfoList(
        {{GameDefine::EN_ObjectType::ObjectWeapen, 1302, 1}, {GameDefine::EN_ObjectType::ObjectWeapen, 1303, 1}});
    EXPECT_EQ(Store().GetInt("WeaponData_m_weaponID2"), 1302001);
    EXPECT_EQ(Store().GetString("machineGunlock"), "True|False|False|True|True|True");
    EXPECT_EQ(Profile().m_weaponData[2]->wpn_ID, 1302);
}

TEST_F(PlayerProfileTest, UpgradedPartsAreStoredAndStrengthenTheCarriedGun) {
    Start();
    const float power = Profile().m_weaponData[0]->Weapon_fire_power();
    WeaponDataManager& guns = WeaponDataManager::instance();
    guns.OnceUpgradeAllMax();
    // The carried gun is built anew after the upgrade, before its power is read again.
    Profile().initWeapenData();
    EXPECT_EQ(Store().GetInt("110116"), 1101740);
    EXPECT_EQ(Profile().m_weaponData[0]->Weapon_fire_power(), power + guns.GetWeaponMaxAttack(1101));

    const int gold = Profile().GoldMoney();
    guns.ChosePartByWeapon(WeaponDataManager::Barrel);
    // The barrel is already at its highest level, so the upgrade is refused and costs no gold.
    EXPECT_FALSE(guns.WeaponPartUpgrade(WeaponDataManager::Barrel));
    EXPECT_EQ(Profile().GoldMoney(), gold);
}

}  // namespace
}  // namespace game
