#include <climits>

#include "engine/base/Log.h"
#include "game/core/EventName.h"
#include "game/core/Logger.h"
#include "game/data/Tables.h"
#include "game/economy/LuckBagManager.h"
#include "game/menu/WeaponDataManager.h"
#include "game/player/guns/HeroWeaponData.h"
#include "game/profile/AddObjectManager.h"
#include "support/ProfileTest.h"

namespace game {
namespace {

using PlayerProfileTest = ProfileTest;
constexpr int kCap = GameDefine::MONEY_UP_LINE;

TEST_F(PlayerProfileTest, AFirstStartStoresTheDefaultProfile) {
    Start();
    EXPECT_TRUE(GlobalData::m_isNewPlayer);
    EXPECT_EQ(Store().GetInt("Firstgame"), 1);
    EXPECT_EQ(Store().GetInt("PlayerInfo_m_GoldMoney"), initial_info::Instance().getInt(0, "gold_nub"));
    EXPECT_EQ(Store().GetInt("110113"), 1101401);
    EXPECT_EQ(Store().GetString("tujiGunlock"), "False|True|True|True|True|True");
}

TEST_F(PlayerProfileTest, AFirstStartThatFailsIsNotTakenForAProfile) {
    ReplaceTable("initial_info", "ID,hero_all_ID\n1,101001");
    EXPECT_THROW(Start(), playtest::Failure);  // The game stops, naming the table.
    EXPECT_FALSE(Store().Has("Firstgame"));
    expectedErrors = 1;
}

TEST_F(PlayerProfileTest, StoredValuesThatCannotBeFallBackToANewPlayers) {
    const struct {
        const char* key;
        int stored, repaired;
    } cases[] = {{"PlayerData_m_level", INT_MAX, 1},     {"PlayerData_m_equipID1", 201040, 202001},
                 {"WeaponData_m_weaponID0", 7, 1101001}, {"WeaponData_m_weaponID1", 1306001, -1},
                 {"PlayerInfo_m_GoldMoney", INT_MIN, 0}, {"110113", -5, 1101401}};
    Store().SetInt("Firstgame", 1);
    Store().SetInt("ActivityCount", INT_MAX);
    Store().SetInt("Mode0LevelStars0", INT_MAX);
    Store().SetInt("LuckBagNumber", -5);
    for (const auto& row : cases) Store().SetInt(row.key, row.stored);
    playtest::EnterMenu(Game());
    for (const auto& row : cases) EXPECT_EQ(Store().GetInt(row.key), row.repaired) << row.key;
    EXPECT_EQ(Save().GetAllStarCount(), 3);
    EXPECT_EQ(LuckBagManager::getNumber(), 0);
}

TEST_F(PlayerProfileTest, GoldCannotBeOverspent) {
    Start();
    const int gold = Profile().GoldMoney();
    EventCounter changes(EventName::PLAYERDATACHANGE);
    EXPECT_FALSE(Profile().MoneyChange(-gold - 1));
    EXPECT_EQ(changes.count, 0);
    EXPECT_TRUE(Profile().MoneyChange(-gold));
    EXPECT_EQ(Store().GetInt("PlayerInfo_m_GoldMoney", -1), 0);
}

TEST_F(PlayerProfileTest, CappedMoneyIsStoredAndAnnounced) {
    Start();
    EventCounter changes(EventName::PLAYERDATACHANGE);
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
    EXPECT_TRUE(Profile().AddExp(240.7f));
    EXPECT_EQ(Store().GetInt("PlayerData_m_level"), 3);
    EXPECT_EQ(Store().GetInt("PlayerData_m_curExp"), 40);
    EXPECT_EQ(Profile().m_playerData->hero_total_HP, hp + 20);

    EXPECT_FALSE(Profile().AddExp(1000));
    EXPECT_EQ(Store().GetInt("PlayerData_m_level"), 3);
}

TEST_F(PlayerProfileTest, EquipmentUpgradesAreStoredUpToTheLastRow) {
    Start();
    HeroData& hero = *Profile().m_playerData;
    const int hp = Profile().GetHeroDataByLevel(1).hero_total_HP;
    hero.UpgradeEquip(2, 4);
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
    Profile().initWeapenData();
    EXPECT_EQ(Store().GetInt("110116"), 1101740);
    EXPECT_EQ(Profile().m_weaponData[0]->Weapon_fire_power(), power + guns.GetWeaponMaxAttack(1101));

    const int gold = Profile().GoldMoney();
    guns.ChosePartByWeapon(WeaponDataManager::Barrel);
    EXPECT_FALSE(guns.WeaponPartUpgrade(WeaponDataManager::Barrel));
    EXPECT_EQ(Profile().GoldMoney(), gold);
}

}  // namespace
}  // namespace game
