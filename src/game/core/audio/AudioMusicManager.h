#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/SoundSource.h"
#include "engine/scene/Component.h"

namespace game {

/// Plays the sound effects of the table `allAudio` by id, on a given emitter or on the shared source of the persistent
/// node that carries this component. Looping and long sounds are remembered in a pool, one for each clip, and timed
/// sounds in a list, so that they can be stopped later. Scene music is `SingleAudioSource`'s.
class AudioMusicManager : public engine::Component {
public:
    using Source = engine::SoundSource;

    /// At the table's volume, slowed with game time. An unknown id replays the emitter's last clip.
    static void PlayEffectByID(std::string_view soundID, Source* emitter = nullptr, float delay = 0, bool loop = false);
    /// Once, over whatever the emitter is playing and at its own volume and pitch. A row of the table whose clip did
    /// not load is named once, as the table loads, and is silent here.
    static void Play3DEffectByID(std::string_view soundID, Source* emitter = nullptr);
    static void Play3DEffectByID(std::shared_ptr<const engine::SoundClip> clip, Source* emitter);
    /// Loops for `playTime` seconds. A source that is being timed already keeps the time it has left.
    static void PlayEffectByIDSpecityTime(Source* audio, std::string_view soundID, float playTime, float delay = 0);
    /// Loops for twice the clip's length for each of `loopTimes`.
    static void PlayEffectByIDSpecityTimes(Source* audio, std::string_view soundID, int loopTimes, float delay = 0);

    /// Whether that sound is in the pool.
    static bool CheckIsPlayingEffect(std::string_view soundID);
    /// Whether that source is being timed.
    static bool CheckIsPlayingSpecifyEffect(const Source* audio);
    static void StopEffectByID(std::string_view soundID);
    static void AddEffefctToPlayingPool(Source* audio);

    /// Stops pooled sounds for now and timed ones for good.
    static void PauseAllEffect();
    /// Restarts the pooled loops, and the long sounds that the pause cut short (docs/decisions.md).
    static void RecoverAllEffect();
    /// Stops and forgets all pooled and timed sounds.
    static void ClearPool();

    /// Copies the two switches from the profile.
    static void LocalSoundSet();
    /// Gives the source the clip and the volume of that id.
    static void SelectSound(Source& source, std::string_view soundID);

    static inline bool IsEffectClose = false;
    static inline bool IsMusicClose = false;
    static inline bool isPause = false;  ///< While set, nothing new starts.

private:
    /// `soundID` names a missing clip in the log; empty when the caller passed the clip. `isTableSound`: the clip is
    /// that of a row of the table, so a missing one has been named already.
    static void Play3D(std::shared_ptr<const engine::SoundClip> clip, Source* emitter, std::string_view soundID,
                       bool isTableSound);

    void OnCreate() override;
    void OnFirstFrame() override { LocalSoundSet(); }
    void OnFrame() override;
};

}  // namespace game
