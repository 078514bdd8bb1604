#pragma once

#include "engine/audio/SoundSource.h"
#include "engine/scene/Component.h"

namespace game {

/// A scene's music: plays the clip of its node's sound source unless the player has switched music off, and follows
/// `MUSICSTOP`.
class SingleAudioSource : public engine::Component {
public:
    static void Describe(engine::ComponentType<SingleAudioSource>& type);

    void SwitchMusic(bool off);
    /// False resumes the music, unless it is switched off.
    void StopMusic(bool stop);
    void ChangeVolume(float volume);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override { SwitchMusic(true); }

    bool isLoop = true;
    bool isPlayOnStart = false;
    engine::Handle<engine::SoundSource> m_audio;
};

}  // namespace game
