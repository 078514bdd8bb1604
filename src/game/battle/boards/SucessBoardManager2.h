#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/core/GameDefine.h"

namespace game {

/// The board that closes an endless run: it shows and submits the score and stores the run's rewards as owed, and a
/// moment later pays them.
class SucessBoardManager2 : public engine::Component {
public:
    static void Describe(engine::ComponentType<SucessBoardManager2>& type);

    /// With the VIP bonus.
    static int GetScore();
    /// The gold of the levels behind the player, without the VIP bonus.
    static float GetCoin();
    /// Submits the score and pays at once: how a run ends that is left by the pause panel.
    static void LevelEnd();
    /// Submits the score and stores all that the run has earned as owed, in place of what it owed before: as the hero
    /// falls, and again as the board opens. A revival carries the run on, and what it owes with it.
    static void OweRun();

    void ExitButton() {}
    void repeatButton() {}

private:
    static std::vector<GameDefine::ObjectInfo> RunRewards();
    void OnFirstFrame() override;
    void Settle() const;
    void OnQuit() override;
    /// A board that goes before its payment pays at once.
    void OnDestroy() override;
    void ShowScore() const;
    void EnableButton();
};

}  // namespace game
