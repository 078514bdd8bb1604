#pragma once

#include <string>

namespace game {

class ModeData;

enum class EN_MODETYPE : int { E_Adventure = 0, E_Infinite = 1, E_Zombie = 2, E_Bust = 3 };

/// The state that crosses scenes. None of it is stored.
///
/// Level numbers run over both difficulties: the first half is "general", the second "difficult". A chapter is a page
/// of five levels.
class GlobalData {
public:
    using EN_MODETYPE = game::EN_MODETYPE;

    static constexpr const char* PRE_BATTLESCENE_NAME = "PlayScene_";
    static constexpr int LEVELS_PER_CHAPTER = 5;

    static EN_MODETYPE CurModeType() { return m_curModeType; }
    /// Also points `m_nextScene` at the mode's battle.
    static void SetModeType(EN_MODETYPE mode);
    /// Points `m_nextScene` at the current mode's battle. Only the adventure has progress to return.
    static ModeData* GetCurModeData();

    static int levelNum() { return m_levelNum; }
    /// Also points `m_nextScene` at the level's battle.
    static void SetLevelNum(int value);
    /// The level that winning this one opens, or -1.
    static int nextLevelNum();
    static int ChapterNum();
    static void setNextLevelScene(int id);

    /// An amount raised by the running activities, rounded down.
    static int GetDropCount(int count);
    static float GetExpCount(float exp);

    static bool isLevelSimple(int level);
    /// The chapter (from 1) within the level's difficulty.
    static int getLevelPage(int level);
    /// The chapter (from 1) counted over both difficulties.
    static int getLevelPageEx(int level);
    /// A label such as "Difficult1-3".
    static std::string GetLevel(int level);
    static std::string GetMaxLevelName();
    static std::string GetCurrentSelectLevelName();

    static inline std::string m_curScene;
    static inline std::string m_nextScene;     ///< What the scene "loading" goes on to.
    static inline int InfiniteLevelCount = 0;  ///< Endless levels begun before the current one.

    // Set on leaving a battle; the menu opens the matching screen and clears the flag.
    static inline bool m_isExitFormBattle = false;
    static inline bool m_exitToEquip = false;
    static inline bool m_exitToWeapon = false;
    static inline bool m_exitToShop = false;

    static inline bool m_isNewPlayer = false;     ///< This run built the profile.
    static inline bool m_firstLogin = true;       ///< The notice has not been shown in this run.
    static inline bool m_isAttenderShow = false;  ///< The sign-in window has opened in this run.
    static inline bool m_isSimple = true;         ///< The level map shows the general difficulty.
    static inline bool m_isfinishLevel = false;   ///< The chosen level has been won before.
    static inline bool isCloseEffect = false;     ///< The settings screen's switch.
    static inline bool isCloseMusic = false;      ///< The settings screen's switch.
    static inline int m_totalBattleFaile = 0;
    static inline int m_playerLevel = 1;
    static inline int m_playerHp = 100;
    static inline int m_goldNum = 100;
    static inline float m_dropRatio = 1;
    static inline float m_expRatio = 1;

private:
    static inline EN_MODETYPE m_curModeType = EN_MODETYPE::E_Adventure;
    static inline int m_levelNum = 0;
};

}  // namespace game
