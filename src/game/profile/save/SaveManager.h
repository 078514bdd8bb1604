#pragma once

#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "game/core/GameDefine.h"
#include "game/core/GlobalData.h"
#include "game/profile/ModeData.h"
#include "game/profile/RankData.h"

namespace game {

/// How often one goods pack has been bought.
struct SGood {
    int m_id = 0;
    int m_count = 0;
};

/// Typed access to the progress in the settings store. Every operation reads or writes at once and announces nothing;
/// what is absent or unreadable reads as zero. The keys are listed in docs/saves.md.
class SaveManager {
public:
    /// The states of an online-time award, as `OnlineStates` holds them.
    enum OnlineState : int { OnlineWaiting = 0, OnlineCounting = 1, OnlineClaimable = 2, OnlineTaken = 3 };

    static SaveManager& Instance();

    // ---- The profile

    void SavePlayerData(const GameDefine::P_RoleData& role);
    GameDefine::P_RoleData LoadPlayerData();
    void SaveWeaponData(const GameDefine::WeaponSlots& slots);
    GameDefine::WeaponSlots LoadWeapondata();
    void SaveItemData(const GameDefine::ItemSlots& slots);
    GameDefine::ItemSlots LoadItemData();
    void SavePlayerInfo(const GameDefine::P_PlayerInfo& info);
    GameDefine::P_PlayerInfo LoadPlayerInfo();
    void SaveGameData(const GameDefine::P_GameData& data);
    GameDefine::P_GameData LoadGameData();
    /// 0 until a whole profile has been stored.
    int LoadFirstGame();
    void SaveFirstGame(int value);
    bool GetAssistAim();
    void SaveAssistAim(bool on);
    void saveLuckBag();
    void loadLuckBag();
    /// Fills the gun collection, and stores it back so that all its keys exist.
    void loadWeaponData();
    void saveWeaponLevel();
    void saveWeaponLock();

    // ---- Level progress and the tutorial. Levels count from 1; one outside the mode reads as 0 and is not written.

    /// The live record of a mode, loaded if need be.
    ModeData& Progress(EN_MODETYPE mode);
    void InitModeData();
    void LoadModeData();
    void SaveModeData();
    void SetModeLevel(EN_MODETYPE mode, int level, int state);
    void SetModeStar(EN_MODETYPE mode, int level, int stars);
    void saveLevelStatus(int level, int state);
    void saveLevelStar(int level, int stars);
    /// The adventure's live arrays: a change is written with the next save.
    std::vector<int>& loadLevelStatus();
    std::vector<int>& loadLevelStar();
    int loadLevelStatusForLevel(int level);
    int loadLevelStarForLevel(int level);
    /// The highest open level, counted within its difficulty; 0 when there is none.
    int getGeneralMaxLevel();
    int getDifficultMaxLevel();
    /// The difficult maximum once there is one, else the general one.
    int GetMaxLevel();
    int GetAllStarCount();
    /// The chapter's star chest: 0 not earned, 1 claimable, 2 taken.
    int GetChapterDimandFlag(int chapter);
    void SetChapterDimandFlag(int chapter, int flag);
    bool IsGuidSpecial(const std::string& id);
    void SetGuidSpecial(const std::string& id);
    /// `type` is 1 (the tutorial's current step) or 2.
    int loadGuide(int type);
    void saveGuide(int type, int value);

    // ---- Today's counters

    /// On a later day than the last check, clears the daily counters and the daily missions.
    void checkTodayDayOfYear();
    int getTodayDayOfYear();
    int loadDailyDataByType(GameDefine::DailyDataType type);
    void addDailyDataByType(GameDefine::DailyDataType type, int amount);
    void clearDailyData();
    int LoadTodayFaileNum();
    /// Adds to the count.
    void SaveTodayFaileNum(int amount);
    void ResetTodayFialeNum();
    int LoadGiftPopCount(int popId);
    /// Adds to the count.
    void SaveGiftPopCount(int popId, int amount);
    void ResetGiftPopCount(int popId);

    // ---- Lifetime counters and missions

    /// Count one more battle.
    void saveFailNum();
    void saveSuccessNum();
    int loadFailNum();
    int loadSuccessNum();
    /// Keeps the best.
    void saveCommboNum(int combo);
    int loadCommboNum();
    void addWeaponUpNum(int amount);
    int loadWeaponUpNum();
    void addEquipUpNum(int amount);
    int loadEquipUpNum();
    void SetEquipUpNum(int value);
    /// Keeps the best.
    void SaveMaxInfinite(int wave);
    int GetMaxInfinite();
    void saveMissionAwardDataById(int missionId, bool taken);
    bool getMissionAwardDataById(int missionId);
    void saveMissionIsStartById(int missionId, bool started);
    bool getMissionIsStartById(int missionId);

    // ---- Purchases and redeem codes

    /// Counts one more payment.
    void SavePayTime();
    int GetPayTime();
    void saveLastGetVipAwardDate(const engine::DateTime& date);
    /// 1 January 1970 until the first award.
    engine::DateTime getLastGetVipAwardDate();
    SGood LoadSGoodById(int kindId);
    void RecodeBuyCount(SGood& good, int amount);
    void SaveSGood(const SGood& good);
    void saveNewBiePresent();
    bool loadNewBiePresent();
    /// Also switches the VIP bonuses on.
    void saveVIPPresent();
    bool loadVIPPresent();
    /// The bonus for a first diamond purchase is not on offer: always false.
    bool CheckFirstBuyDiamond() { return false; }
    void FirstBoughtDiamond();
    void LoadFirstGift();
    void SetCostMoney(float amount);
    void SaveFirstGift();
    bool IsHaveCdKeyInDB(const std::string& code);
    void SaveCdKeyInDB(const std::string& code);

    // ---- Online-time awards

    void LoadOnlineData();
    void SaveOnlineData();
    void SetOnlineStates(int index, int state);
    /// Makes the counting award claimable once `OnlineTime` has reached it, and starts the next one counting.
    void CheckState();
    void ResetOnlineData();

    // ---- The endless ranking

    RankData LoadRankData();
    void SaveRankData(const RankData& player);
    /// At most `count` rivals; fewer when fewer complete records are stored, never empty ones (docs/decisions.md).
    std::vector<RankData> LoadArrayRank(int count);
    void SaveArrayRank(const std::vector<RankData>& rivals);
    /// One record per table row; those not yet stored draw their reward afresh.
    std::vector<ST_POWERSTAGE> LoadPowerStage();
    void SavePowerStage(const std::vector<ST_POWERSTAGE>& stages);
    std::vector<ST_RANKAWARD> LoadRankAward();
    void SaveRankAward(const std::vector<ST_RANKAWARD>& awards);
    /// An untouched record with a newly drawn reward.
    static ST_POWERSTAGE FreshPowerStage(int id);
    static ST_RANKAWARD FreshRankAward(int rank);

    static constexpr int m_maxLevelCount = 80;  ///< Adventure levels, over both difficulties.

    int ModeCount = 0;
    std::vector<ModeData> ModeGroup;  ///< The live progress, indexed by `EN_MODETYPE`; loaded at the title.
    float CostMoney = 0;
    int GiftState = 0;
    std::vector<int> OnlineStates;
    float OnlineTime = 0;                  ///< Seconds played today.
    std::vector<float> m_onlineCondition;  ///< Seconds needed for each award.

private:
    void ReadGuide();

    std::vector<int> m_guide;
};

}  // namespace game
