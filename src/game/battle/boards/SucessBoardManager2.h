#pragma once

#include "engine/scene/Component.h"

namespace game {

/// The board that closes an endless run: it shows the score, and a moment later submits it and pays the run.
class SucessBoardManager2 : public engine::Component {
public:
    static void Describe(engine::ComponentType<SucessBoardManager2>& type);

    /// With the VIP bonus.
    static int GetScore();
    /// The gold of the levels behind the player, without the VIP bonus.
    static float GetCoin();
    /// Submits the score and pays. It is also how a run ends that is left by the pause panel.
    static void LevelEnd();

    void ExitButton() {}
    void repeatButton() {}

private:
    void OnFirstFrame() override;
    void OnQuit() override;
    void ShowScore() const;
    void EnableButton();
};

}  // namespace game
