#pragma once

#include <memory>
#include <vector>

#include "engine/audio/SoundClip.h"
#include "engine/scene/Component.h"

namespace engine {

class SoundDevice;
struct Voice;

/// Plays its own clip, and any number of one-shots over it. It keeps time in real seconds by itself, so it answers
/// the same with or without a device. Switched off or hidden, it falls silent and plays nothing.
class SoundSource : public Component {
public:
    static void Describe(ComponentType<SoundSource>& type);
    /// The frame loop's call: advances every source, and lets `device` (null: silence) sound them as heard from the
    /// main camera.
    static void AdvanceAll(float realSeconds, SoundDevice* device);

    const std::shared_ptr<const SoundClip>& GetClip() const { return m_clip; }
    /// Takes effect at the next `Play`; one-shots and a clip that is playing go on.
    void SetClip(std::shared_ptr<const SoundClip> clip) { m_clip = std::move(clip); }

    /// Plays its own clip from the start, after `delay` seconds.
    void Play(float delay = 0);
    /// Plays a clip once, over whatever is playing, at `volume` times the source's present volume.
    void PlayOnce(std::shared_ptr<const SoundClip> clip, float volume = 1);
    /// Stops its own clip and its one-shots.
    void Stop();
    /// Whether its own clip or a one-shot is playing or waiting out a delay.
    bool IsPlaying() const { return !m_playing.empty(); }

    void SetVolume(float volume) { m_volume = volume; }
    float Pitch() const { return m_pitch; }
    /// 1 is as recorded; 0.5 is an octave down and lasts twice as long.
    void SetPitch(float pitch) { m_pitch = pitch; }
    bool Loops() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }

private:
    struct Playing {
        std::shared_ptr<Voice> voice;
        bool own = false;
        float volume = 1;
        float delay = 0;
        float time = 0;
        bool begun = false;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Start(std::shared_ptr<const SoundClip> clip, Playing playing);
    bool Advance(Playing& playing, float seconds, SoundDevice* device) const;

    std::shared_ptr<const SoundClip> m_clip;
    float m_volume = 1;
    float m_pitch = 1;
    bool m_loop = false;
    bool m_playOnShow = false;
    bool m_spatial = false;           ///< Heard from where its node is.
    float m_fullVolumeDistance = 12;  ///< Metres; at twice this it is half as loud.
    float m_maxDistance = 100;        ///< It gets no quieter beyond this.

    std::vector<Playing> m_playing;
};

}  // namespace engine
