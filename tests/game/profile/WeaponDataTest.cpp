#include "game/profile/gear/WeaponData.h"

#include "game/data/Tables.h"
#include "support/GameTest.h"

using namespace game;

namespace {

using WeaponDataTest = GameTest;

constexpr int kGun = 20001;
constexpr const char* kGunAtLevel3 = "20001003";

TEST_F(WeaponDataTest, TotalsAddTheLevelRowAndAnOverruleLastsUntilTheNextLoad) {
    Game().UntilScene("TitleScene");
    const CSVReader& guns = wpnConfig::Instance();
    const float levelAdds = wpn_up::Instance().getFloatById(kGunAtLevel3, "fire_power_add");
    ASSERT_GT(levelAdds, 0) << "the fixture needs a level that adds fire power";

    WeaponData gun;
    gun.LoadDataById(kGunAtLevel3);
    EXPECT_EQ(gun.wpn_ID, kGun);
    EXPECT_EQ(gun.wpn_lv, 3);
    EXPECT_EQ(gun.FireEffect, guns.getById(kGun, "fire_effect"));
    EXPECT_EQ(gun.sound_fire, guns.getById(kGun, "sound_fire"));
    EXPECT_EQ(gun.Weapon_magazine_size(), guns.getFloatById(kGun, "magazine_size"));
    const float total = guns.getFloatById(kGun, "fire_power") + levelAdds;
    EXPECT_EQ(gun.Weapon_fire_power(), total);

    gun.m_fire_power_Total = total + 100;
    gun.LoadDataById("-1");  // no gun: the record stays as it was
    EXPECT_EQ(gun.wpn_all_ID, kGunAtLevel3);
    EXPECT_EQ(gun.Weapon_fire_power(), total + 100);
    gun.LoadDataById(kGunAtLevel3);
    EXPECT_EQ(gun.Weapon_fire_power(), total);
}

// Unlike the other totals, an enemy's combat total is not kept: each reading adds the two again, and setting it
// replaces the base, under which the level's addition still counts.
TEST_F(WeaponDataTest, CombatTotalFollowsItsPartsAndASettingReplacesTheBase) {
    Game().UntilScene("TitleScene");
    const float base = wpnConfig::Instance().getFloatById(kGun, "wpn_combat");
    const float levelAdds = wpn_up::Instance().getFloatById(kGunAtLevel3, "wpn_combat_add");

    WeaponData gun;
    gun.LoadDataById(kGunAtLevel3);
    EXPECT_EQ(gun.combat_add, levelAdds);
    EXPECT_EQ(gun.Weapon_all_combat(), base + levelAdds);

    gun.combat_add += 7;  // seen at once, not hidden behind the first reading
    EXPECT_EQ(gun.Weapon_all_combat(), base + levelAdds + 7);

    gun.Weapon_all_combat(50);
    EXPECT_EQ(gun.combat, 50);
    EXPECT_EQ(gun.Weapon_all_combat(), 50 + levelAdds + 7);
}

}  // namespace
