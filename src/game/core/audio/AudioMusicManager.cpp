/*
 * Plays effects from a table that is loaded once into `audioList`, and keeps track of those that
 * may have to be stopped. Loops and long clips go into `playingEffectPool`, on which pausing,
 * recovering and stopping by id work; timed loops go into `playingOnSpecifyTime`, which `OnFrame`
 * counts down. This state belongs to the file and not to a component, so the static calls work
 * from anywhere. Until `OnCreate` has run, though, the table is empty and there is no shared
 * source to fall back on.
 */
#include "game/core/audio/AudioMusicManager.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "game/core/Logger.h"
#include "game/data/Tables.h"
#include "game/profile/PlayerDataManager.h"

namespace game {
namespace {

using Source = engine::SoundSource;

/// A one-shot that lasts longer than this is pooled, so that it can be stopped.
constexpr float kLongSoundSeconds = 2.5f;

// One row of the table. The clip is null when its file did not load; the row is kept all the same,
// so that its id still counts as known.
struct Sound {
    std::shared_ptr<const engine::SoundClip> clip;
    float volume = 1;
};

// A source that can be stopped by id. `wasCutShort` is set when a pause stops it in mid-play and
// cleared when effects are recovered.
struct PooledEffect {
    engine::Handle<Source> source;
    bool wasCutShort = false;

    // The entry is recognised by the clip its source holds now, so it no longer answers to the old
    // id once the source is given another clip.
    bool Plays(std::string_view soundID) const {
        return source && source->GetClip() && source->GetClip()->name == soundID;
    }
};

struct CountEffect {
    engine::Handle<Source> m_audio;
    float m_time = 0;  ///< Seconds left.
};

// `std::less<>` lets `find` take a `string_view` without building a string for each sound played.
std::map<std::string, Sound, std::less<>> audioList;
engine::Handle<Source> m_audiosourceObj;
std::vector<PooledEffect> playingEffectPool;
std::vector<CountEffect> playingOnSpecifyTime;

bool IsSilenced() {
    return AudioMusicManager::IsEffectClose || AudioMusicManager::isPause;
}

/// Sounds slow down with the game, but the buttons of a paused game must still be heard.
float CurrentPitch() {
    const float scale = engine::Time::Scale();
    // At scale 0.5 the pitch is 0.5; at scale 0 it is 1, since a pitch of 0 would not be heard.
    return scale > 0 ? scale : 1;
}

void WarnOfMissingSound(std::string_view soundID) {
    Logger::LogWarning("sound not Add to AudioMgr:" + std::string(soundID));
}

void StopTimedEffects() {
    for (const CountEffect& timed : playingOnSpecifyTime) {
        if (timed.m_audio) timed.m_audio->Stop();
    }
    playingOnSpecifyTime.clear();
}

}  // namespace

void AudioMusicManager::OnCreate() {
    m_audiosourceObj = GetNode()->Get<Source>();
    // The table outlives the component, so a component created later replaces only the shared
    // source, which is why that is set before this check.
    if (!audioList.empty()) return;
    const CSVReader& table = allAudio::Instance();
    for (int row = 0; row < table.num(); ++row) {
        const std::string& soundID = table.get(row, "name");
        auto clip = engine::SoundClip::Load(table.get(row, "path"));
        // Named here, once: the sound is asked for at every shot or hit, and the loader has named its file.
        if (!clip) Logger::LogError("clip is null !!! " + soundID);
        // `emplace` keeps the first row when two share a name.
        audioList.emplace(soundID, Sound{std::move(clip), table.getFloat(row, "volume")});
    }
}

void AudioMusicManager::OnFrame() {
    const float delta = engine::Time::Delta();
    // The frame's time is scaled already, so slow motion stretches timed sounds twice over.
    for (CountEffect& timed : playingOnSpecifyTime) timed.m_time -= delta * engine::Time::Scale();
    // The entry of a source that is gone stays until the list is emptied; it matches and stops nothing.
    std::erase_if(playingOnSpecifyTime, [delta](const CountEffect& timed) {
        // A sound is stopped once it is more than a frame's time past zero. With a delta of 0.02
        // at scale 1, 0.01 seconds left becomes -0.01, which stays, and then -0.03, which is
        // stopped.
        if (timed.m_time >= -delta || !timed.m_audio) return false;
        timed.m_audio->Stop();
        return true;
    });
}

void AudioMusicManager::LocalSoundSet() {
    // The switches are copied, so a later change to the profile has no effect here until this is
    // called again.
    const GameDefine::P_PlayerInfo& settings = PlayerDataManager::GetInstance().P_playerinfo;
    IsEffectClose = settings.m_IsEffectclose;
    IsMusicClose = settings.m_IsMusicClose;
}

void AudioMusicManager::SelectSound(Source& source, std::string_view soundID) {
    if (const auto sound = audioList.find(soundID); sound != audioList.end()) {
        source.SetClip(sound->second.clip);
        source.SetVolume(sound->second.volume);
    }
    // An unknown id leaves the source's clip and volume as they were, so the warning comes only
    // when the source ends up with no clip at all.
    if (!source.GetClip()) WarnOfMissingSound(soundID);
}

void AudioMusicManager::PlayEffectByID(std::string_view soundID, Source* emitter, float delay, bool loop) {
    if (!emitter) emitter = m_audiosourceObj;
    if (!emitter) return Logger::LogWarning("m_audiosourceObj is null");
    if (!emitter->GetNode()->IsActive()) return;

    // The clip is chosen even while effects are silenced, because a loop needs it to enter the
    // pool and to be started from there later.
    SelectSound(*emitter, soundID);
    emitter->SetPitch(CurrentPitch());
    emitter->SetLoop(loop);
    if (!emitter->GetClip()) return;

    if (!IsSilenced()) {
        if (delay > 0 || loop) {
            emitter->Play(delay);
        } else {
            emitter->PlayOnce(emitter->GetClip());
        }
    }
    // Pooled even while silenced, so that switching effects on starts it.
    if (loop) AddEffefctToPlayingPool(emitter);
}

void AudioMusicManager::Play3DEffectByID(std::string_view soundID, Source* emitter) {
    // Checked before the lookup too, so that a silenced game logs no missing sounds.
    if (IsSilenced()) return;
    const auto sound = audioList.find(soundID);
    const bool isTableSound = sound != audioList.end();
    if (!isTableSound) WarnOfMissingSound(soundID);
    Play3D(isTableSound ? sound->second.clip : nullptr, emitter, soundID, isTableSound);
}

void AudioMusicManager::Play3DEffectByID(std::shared_ptr<const engine::SoundClip> clip, Source* emitter) {
    Play3D(std::move(clip), emitter, {}, false);
}

void AudioMusicManager::Play3D(std::shared_ptr<const engine::SoundClip> clip, Source* emitter, std::string_view soundID,
                               bool isTableSound) {
    if (IsSilenced()) return;
    if (!emitter) emitter = m_audiosourceObj;
    if (!emitter) return Logger::LogError("source is null !!!");
    if (!emitter->GetNode()->IsActive()) return;
    if (!clip) {
        // A row of the table without a clip was named as the table loaded.
        if (!isTableSound) Logger::LogError("clip is null !!! " + std::string(soundID));
        return;
    }

    // `PlayOnce` is handed its clip directly, but the pool finds an entry by its source's clip and
    // restarts that clip with `Play`, so the source must hold it before it is pooled. A clip of
    // exactly 2.5 seconds is not pooled.
    if (clip->length > kLongSoundSeconds) {
        emitter->SetClip(clip);
        AddEffefctToPlayingPool(emitter);
    }
    emitter->PlayOnce(std::move(clip));
}

void AudioMusicManager::PlayEffectByIDSpecityTime(Source* audio, std::string_view soundID, float playTime,
                                                  float delay) {
    if (!audio) return Logger::LogWarning("_audio is null!!");
    if (IsSilenced()) return;
    SelectSound(*audio, soundID);
    audio->SetPitch(CurrentPitch());
    audio->SetLoop(true);
    audio->Play(delay);
    if (!CheckIsPlayingSpecifyEffect(audio)) playingOnSpecifyTime.push_back({audio, playTime});
}

void AudioMusicManager::PlayEffectByIDSpecityTimes(Source* audio, std::string_view soundID, int loopTimes,
                                                   float delay) {
    if (!audio) return Logger::LogWarning("_audio is null!!");
    // Selected here as well, because the clip's length is needed to work out the time.
    SelectSound(*audio, soundID);
    if (const auto& clip = audio->GetClip()) {
        // Three times a clip of 0.5 seconds gives 3 * 0.5 * 2 = 3 seconds.
        PlayEffectByIDSpecityTime(audio, soundID, static_cast<float>(loopTimes) * clip->length * 2, delay);
    }
}

bool AudioMusicManager::CheckIsPlayingEffect(std::string_view soundID) {
    return std::ranges::any_of(playingEffectPool, [&](const PooledEffect& pooled) { return pooled.Plays(soundID); });
}

bool AudioMusicManager::CheckIsPlayingSpecifyEffect(const Source* audio) {
    // Without the check of `audio`, a null argument would match an entry whose source is gone.
    return std::ranges::any_of(playingOnSpecifyTime,
                               [&](const CountEffect& timed) { return audio && timed.m_audio.Get() == audio; });
}

void AudioMusicManager::StopEffectByID(std::string_view soundID) {
    const auto match =
        std::ranges::find_if(playingEffectPool, [&](const PooledEffect& pooled) { return pooled.Plays(soundID); });
    if (match == playingEffectPool.end()) return;
    // `Plays` is true only for a source that still exists, so it can be used unchecked. The entry
    // is erased as well, or `RecoverAllEffect` could start the sound again.
    match->source->Stop();
    playingEffectPool.erase(match);
}

void AudioMusicManager::AddEffefctToPlayingPool(Source* audio) {
    // An entry whose source is gone matches no name, so it does not keep its clip from being
    // pooled again.
    if (audio && audio->GetClip() && !CheckIsPlayingEffect(audio->GetClip()->name)) {
        playingEffectPool.push_back({audio});
    }
}

void AudioMusicManager::PauseAllEffect() {
    for (PooledEffect& pooled : playingEffectPool) {
        if (!pooled.source) continue;
        // `|=` keeps the mark when a second pause comes before a recovery: by then the source is
        // stopped and `IsPlaying` alone would clear it.
        pooled.wasCutShort |= pooled.source->IsPlaying();
        pooled.source->Stop();
    }
    StopTimedEffects();
}

void AudioMusicManager::RecoverAllEffect() {
    // Returning early leaves the marks in place for a recovery after the silence ends.
    if (IsSilenced()) return;
    for (PooledEffect& pooled : playingEffectPool) {
        // A one-shot that had ended before the pause is unmarked and stays quiet. A loop starts
        // without a mark, which covers one that was pooled while effects were silenced.
        if (pooled.source && (pooled.wasCutShort || pooled.source->Loops())) pooled.source->Play();
        pooled.wasCutShort = false;
    }
}

void AudioMusicManager::ClearPool() {
    // The sources must be stopped before the pool forgets them, as it is the pool that finds them.
    PauseAllEffect();
    playingEffectPool.clear();
}

}  // namespace game
