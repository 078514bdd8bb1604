/*
 * Keeps the sounds that a component has started and steers them through voices shared with the
 * device. Play and PlayOnce only add an entry; AdvanceAll later counts down its delay, hands the
 * voice to the device and keeps time until the clip's length is reached. That clock runs without a
 * device too, so sounds begin and end alike on a silent machine. A source's own sound follows its
 * fields, while one-off sounds keep the volume they started with.
 */
#include "engine/audio/SoundSource.h"

#include "engine/audio/SoundDevice.h"
#include "engine/platform/ResourceField.h"
#include "engine/render/camera/Camera.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/RunningList.h"

namespace engine {
namespace {

RunningList<SoundSource> sources;

}  // namespace

void SoundSource::Describe(ComponentType<SoundSource>& type) {
    type.Field("clip", [](SoundSource& self, const Value& json, const FieldContext&) {
        self.m_clip = ReadResource<SoundClip>(json, "sound");
    });
    type.Field("volume", &SoundSource::m_volume);
    type.Field("pitch", &SoundSource::m_pitch);
    type.Field("loop", &SoundSource::m_loop);
    type.Field("playOnShow", &SoundSource::m_playOnShow);
    type.Field("spatial", &SoundSource::m_spatial);
    type.Field("fullVolumeDistance", &SoundSource::m_fullVolumeDistance);
    type.Field("maxDistance", &SoundSource::m_maxDistance);
}

void SoundSource::AdvanceAll(float realSeconds, SoundDevice* device) {
    for (SoundSource* source : sources.Items()) {
        for (auto playing = source->m_playing.begin(); playing != source->m_playing.end();) {
            // An entry that ends by time is erased without marking its voice stopped, so the
            // device may play out the rest.
            playing = source->Advance(*playing, realSeconds, device) ? playing + 1 : source->m_playing.erase(playing);
        }
    }
    if (!device) return;
    const Camera* camera = Camera::Main();
    // Comes after the sources, so voices handed over just now are heard in this same update.
    // Without a camera the listener stands at the origin.
    device->Update(camera ? camera->GetNode()->Position() : kZero,
                   camera ? camera->GetNode()->Rotation() : kNoRotation);
}

void SoundSource::OnEnable() {
    sources.Add(this);
    if (m_playOnShow) Play();
}

void SoundSource::OnDisable() {
    sources.Remove(this);
    Stop();
}

void SoundSource::Play(float delay) {
    // A source has at most one sound of its own, so playing again cuts off the previous one;
    // one-off sounds go on.
    if (const auto own = std::ranges::find_if(m_playing, &Playing::own); own != m_playing.end()) {
        own->voice->stopped = true;
        m_playing.erase(own);
    }
    Start(m_clip, {.voice = {}, .own = true, .volume = m_volume, .delay = delay});
}

void SoundSource::PlayOnce(std::shared_ptr<const SoundClip> clip, float volume) {
    Start(std::move(clip), {.voice = {}, .volume = volume * m_volume});
}

void SoundSource::Start(std::shared_ptr<const SoundClip> clip, Playing playing) {
    if (!clip || !IsRunning()) return;
    playing.voice = std::make_shared<Voice>(Voice{.clip = std::move(clip), .loop = playing.own && m_loop});
    m_playing.push_back(std::move(playing));
}

void SoundSource::Stop() {
    // The device shares the voices, so clearing the list alone would not silence them.
    for (const Playing& playing : m_playing) playing.voice->stopped = true;
    m_playing.clear();
}

/// False once the sound is over.
bool SoundSource::Advance(Playing& playing, float seconds, SoundDevice* device) const {
    Voice& voice = *playing.voice;
    // A shared source is set up anew for each sound, which must not change the one it is already playing.
    if (playing.own && voice.clip == m_clip) {
        voice.loop = m_loop;
        playing.volume = m_volume;
    }
    voice.volume = playing.volume;
    voice.pitch = m_pitch;
    voice.position = GetNode()->Position();
    if (playing.delay > 0) {
        playing.delay -= seconds;
        return true;
    }
    if (!std::exchange(playing.begun, true)) {
        // These are set once, before Play, because the device chooses the buffer by `spatial`.
        voice.spatial = m_spatial;
        voice.fullVolumeDistance = m_fullVolumeDistance;
        voice.maxDistance = m_maxDistance;
        if (device) device->Play(playing.voice);
    }
    // Time runs in clip seconds: at pitch 2, a clip of 3 seconds is over after 1.5.
    playing.time += seconds * m_pitch;
    if (voice.loop && voice.clip->length > 0) playing.time = std::fmod(playing.time, voice.clip->length);
    return playing.time < voice.clip->length;
}

}  // namespace engine
