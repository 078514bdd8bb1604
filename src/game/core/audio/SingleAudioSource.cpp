/*
 * Starts and stops the music on its node's sound source. Both the first frame and `StopMusic` go
 * through `SwitchMusic`, whose argument means off, and read the profile's switch afresh each time,
 * so a change of that setting counts from the next request.
 */
#include "game/core/audio/SingleAudioSource.h"

#include "engine/scene/ComponentType.h"
#include "game/core/EventName.h"
#include "game/profile/PlayerDataManager.h"

namespace game {
namespace {

bool IsMusicOff() {
    return PlayerDataManager::GetInstance().P_playerinfo.m_IsMusicClose;
}

}  // namespace

void SingleAudioSource::Describe(engine::ComponentType<SingleAudioSource>& type) {
    type.Field("isLoop", &SingleAudioSource::isLoop);
    type.Field("isPlayOnStart", &SingleAudioSource::isPlayOnStart);
    type.Operation("ChangeVolume", &SingleAudioSource::ChangeVolume);
}

void SingleAudioSource::OnCreate() {
    Listen(EventName::MUSICSTOP, &SingleAudioSource::StopMusic);
    m_audio = GetNode()->Get<engine::SoundSource>();
    // `isLoop` can only turn looping on; when false, the source keeps its own setting.
    if (m_audio && isLoop) m_audio->SetLoop(true);
}

void SingleAudioSource::OnFirstFrame() {
    if (isPlayOnStart) SwitchMusic(IsMusicOff());
}

void SingleAudioSource::SwitchMusic(bool off) {
    if (!m_audio) return;
    if (off) {
        m_audio->Stop();
    } else {
        m_audio->Play();
    }
}

void SingleAudioSource::StopMusic(bool stop) {
    // With music switched off in the profile, `StopMusic(false)` becomes `SwitchMusic(true)`, so
    // the source is stopped and not resumed.
    SwitchMusic(stop || IsMusicOff());
}

void SingleAudioSource::ChangeVolume(float volume) {
    if (m_audio) m_audio->SetVolume(volume);
}

}  // namespace game
