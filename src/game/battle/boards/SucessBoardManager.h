#pragma once

#include <vector>

#include "game/battle/boards/ExperienceBar.h"

namespace game {

/// The victory board of a story level. On opening it judges the objectives, stores the stars, unlocks the next levels
/// and stores its rewards as owed, all in one frame; then it shows the stars one by one, pays the experience, and last
/// the money and the drops. Only then can it be left.
class SucessBoardManager : public engine::Component {
public:
    static void Describe(engine::ComponentType<SucessBoardManager>& type);

    void ExitButton();
    void nextLevelButton() {}

    /// Stores the win of a story level, all in one frame: the level finished with `stars` (never fewer than stored),
    /// the levels that it opens, the win counted for good, for the day and for the activities, and what it pays as
    /// owed: the board's money, drops and experience, none at the top level. The board and the ending that stands in
    /// for it both store their win so. Gives the experience.
    static float StoreVictory(int levelNum, int stars);

private:
    void OnFirstFrame() override;
    void OnFixedStep() override;
    void OnQuit() override;
    void OnDestroy() override;

    static float OweVictory(int levelNum);

    void JudgeObjectives();
    void ShowRewards() const;

    void ShowTitle();
    void ShowStar(std::size_t index);
    void ShowStarParticle(std::size_t index);
    void AddExperience();
    void PayRewards() const;
    void LevelEnd();
    void EnableButton();

    std::vector<int> m_missionArray;  ///< The numbers of the objectives that were met: one star each.
    float m_rewardExp = 0;            ///< The level's, with the battle buff and the activities' ratio.
    float m_experienceDue = 0;        ///< Owed: with the VIP bonus too; none at the top level.
    ExperienceBar m_experience;
};

}  // namespace game
