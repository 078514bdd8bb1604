/*
 * Loads one gun record by several ids in turn and compares its magazine size with the sum of the
 * weapon's table value and that of the expected magazine part.
 */
#include "game/player/guns/HeroWeaponData.h"

#include "game/data/Tables.h"
#include "game/menu/WeaponDataManager.h"
#include "support/GameTest.h"

using namespace game;

namespace {

using HeroWeaponDataTest = GameTest;

// Three digits after the weapon's 1101 give a level: 025 takes magazine row 1101225, and 099 stops
// at row 1101240. Level 001, like no level at all, takes the player's own part.
TEST_F(HeroWeaponDataTest, IdChoosesBetweenOwnPartsAndAFixedLevel) {
    Game().UntilScene("TitleScene");
    const int ownMagazine = WeaponDataManager::instance().GetPartConfigID(1101, WeaponDataManager::Magazine);
    const struct {
        const char* id;
        int magazineRow;
    } cases[] = {{"1101", ownMagazine}, {"1101025", 1101225}, {"1101001", ownMagazine}, {"1101099", 1101240}};

    // One record throughout, so a total that outlived a load would show.
    HeroWeaponData gun;
    for (const auto& [id, magazineRow] : cases) {
        gun.LoadDataById(id);
        EXPECT_EQ(gun.wpn_ID, 1101) << id;
        EXPECT_EQ(gun.Weapon_magazine_size(), wpnConfig::Instance().getFloatById(1101, "magazine_size") +
                                                  wpn_parts::Instance().getFloatById(magazineRow, "magazine_size_add"))
            << id;
    }
}

}  // namespace
