#pragma once

// Components that do one thing as their scene starts.

#include "engine/scene/Component.h"

namespace game {

/// Goes on to the title after a second.
class Splash : public engine::Component {
private:
    void OnCreate() override;
    void GoToSC_KVB_MAIN();
};

/// Caps the frame rate from its scene on, for slow devices.
class GameSetting : public engine::Component {
public:
    static inline int GAME_FPS = 30;

private:
    void OnFirstFrame() override;
};

/// Makes sure that the tutorial is listening before any step is reported.
class GameStart : public engine::Component {
private:
    void OnFirstFrame() override;
};

}  // namespace game
