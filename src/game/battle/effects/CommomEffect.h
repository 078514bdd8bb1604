#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace game {

/// A row of `effectConfig`.
struct EffectInfo {
    EffectInfo() = default;
    explicit EffectInfo(int id) { LoadEffectByID(id); }

    bool LoadEffectByID(int id);

    int m_ID = 0;
    int m_effectID = -1;
    std::string m_effectpath;
    std::string m_effectName;
    float m_delayTime = 0;
    bool m_IsRelyOn = false;
    int m_PosType = 0;
    engine::Vec3 m_position{0};
    int m_rotateType = 0;
    engine::Vec3 m_rotation{0};
    float m_playTime = 0;  ///< Whole seconds until it is hidden; with 0 or less it stays.
    bool m_IsLoop = false;
    std::string m_effectVoice;  ///< Played when it is shown, and when it is hidden.
};

/// One effect of `effectConfig`, made once and then moved, shown and hidden. Its pending steps end with it.
class CommomEffect : public engine::Object {
public:
    /// Puts the effect, hidden, where `parent` is. A later id changes the time and the sound, but not the look.
    void CreateEffect(const engine::Node& parent, int id);
    void ShowEffect(bool isShow, float delay);
    void HideEffect() { ShowEffect(false, 0); }

private:
    void ShowEffectByDelay();

    engine::Handle<engine::Node> m_effect;
    bool m_IsShow = false;
    EffectInfo m_effectinfo;
};

}  // namespace game
