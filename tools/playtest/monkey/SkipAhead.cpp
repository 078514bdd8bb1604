/*
 * Brings the profile forward through the game's own managers: story levels, then guns, then hero
 * level, money and materials, all scaled by the same levelsWon. Money and materials are added to
 * what is there, so a second call would add them again.
 */
#include "playtest/monkey/SkipAhead.h"

#include "game/data/Tables.h"
#include "game/menu/WeaponDataManager.h"
#include "game/profile/ItemManager.h"
#include "game/profile/PlayerDataManager.h"
#include "game/profile/SaveManager.h"

namespace playtest {

using namespace game;

namespace {

constexpr int kGoldPerLevel = 1500;
constexpr int kDiamondsPerLevel = 10;
constexpr int kFirstMaterial = 301, kLastMaterial = 324;
constexpr int kLevelsPerGun = 15;

void WinLevels(int levelsWon) {
    SaveManager& save = SaveManager::Instance();
    for (int level = 1; level <= levelsWon; ++level) {
        save.saveLevelStatus(level, LevelData::FinishLevel);
        // After 20 wins, levels 7 and 14 have two stars, the others three, and level 21 is the
        // current one.
        save.saveLevelStar(level, level % 7 == 0 ? 2 : 3);
        save.saveSuccessNum();
    }
    save.saveLevelStatus(levelsWon + 1, LevelData::CurrentLevel);
    save.saveGuide(1, guide::Instance().num());
}

void GiveGuns(int levelsWon) {
    WeaponDataManager& guns = WeaponDataManager::instance();
    for (int family = 0; family < 3; ++family) {
        // With 40 levels won, 40 / 15 gives 2, so the guns are 1103, 1203 and 1303.
        const int gun = 1101 + 100 * family + levelsWon / kLevelsPerGun;
        guns.weaponUnLock(gun);
        PlayerDataManager::GetInstance().ChangeWeaponInPackage(family, gun * 1000 + 1);
        for (int part = 0; part < WeaponDataManager::WEAPONPARTALLNUM; ++part) {
            const int level = guns.GetPartID(gun, part) % 100;
            // Tops the part up to half the levels won: after 40 wins, a part at level 1 gets 19
            // more. The floor of 0 leaves a better part as it is.
            guns.AddPartLevel(gun, part, std::max(0, levelsWon / 2 - level));
        }
    }
    SaveManager::Instance().saveWeaponLevel();
}

}  // namespace

void SkipAhead(int levelsWon) {
    WinLevels(levelsWon);
    GiveGuns(levelsWon);
    // The loop below reads hero_MaxEXP again on each pass, and ends only once AddExp has lifted
    // the level far enough.
    PlayerDataManager& profile = PlayerDataManager::GetInstance();
    while (profile.GetPlayerLevel() < levelsWon / 2) profile.AddExp(profile.m_playerData->hero_MaxEXP);
    profile.MoneyChange(levelsWon * kGoldPerLevel);
    profile.DiamondsChange(levelsWon * kDiamondsPerLevel);
    for (int item = kFirstMaterial; item <= kLastMaterial; ++item) ItemManager::instance().AddItem(item, levelsWon);
}

}  // namespace playtest
