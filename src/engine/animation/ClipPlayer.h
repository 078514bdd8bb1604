#pragma once

#include <memory>
#include <string_view>

#include "engine/animation/Clip.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays one plain clip at a time on its node and those below: a camera move, a stamp landing on a board.
/// A clip that ends or is stopped leaves its last values standing. Hiding the node stops it.
class ClipPlayer : public Component {
public:
    static void Describe(ComponentType<ClipPlayer>& type);
    /// The frame loop's call: advances every enabled player.
    static void AdvanceAll(float gameSeconds, float realSeconds);

    /// Plays from the start, taking up the first keys at once; a null clip only stops.
    void Play(std::shared_ptr<const Clip> clip);
    /// Plays the clip at a resource path (see `Clip::Load`); false when there is none.
    bool Play(std::string_view path);
    /// Plays the clip given in the template.
    void Replay();
    void Stop() { m_playing = nullptr; }

    bool IsPlaying() const { return m_playing != nullptr; }
    bool IsPlaying(std::string_view path) const { return m_playing && m_playing == Clip::Load(path); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Advance(float seconds);

    std::shared_ptr<const Clip> m_clip;
    bool m_playOnShow = true;
    bool m_realTime = false;  ///< Runs on at time scale 0.
    float m_speed = 1;

    std::shared_ptr<const Clip> m_playing;
    float m_time = 0;
    Rig m_rig;
    Rig::Binding m_binding;
};

}  // namespace engine
