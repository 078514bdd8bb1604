#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace game {

/// The title screen. It is shown once in a run, and brings everything that is stored into memory.
class TitleMain : public engine::Component {
public:
    static void Describe(engine::ComponentType<TitleMain>& type);

    /// Loads the guns, the bag, the profile and the level progress, or builds a new player's.
    static void LoadProfile();

    void StartGame();
    /// The click of a button whose panel the scene switches by itself.
    void PlayClick();
    void GoTitle() {}
    /// Asks the phone's app for its help page.
    void GoHelp();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFixedStep() override;

    static void initGameData();
    void StartMusic();

    engine::Handle<engine::Image> m_StartGameImg;
    bool m_isShow = false;  ///< Fading in rather than out.
    float updateTime = 0;   ///< Seconds into the fade.
};

}  // namespace game
