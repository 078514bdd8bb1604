/*
 * Keeps a list of enabled players and moves them on with each call of `AdvanceAll`. Starting a
 * clip binds its tracks to the node through a fresh rig; each step samples them over the rest pose
 * and applies the result, until the end or a stop drops the clip.
 */
#include "engine/animation/ClipPlayer.h"

#include <cmath>

#include "engine/platform/ResourceField.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/RunningList.h"

namespace engine {
namespace {

RunningList<ClipPlayer> players;

}  // namespace

void ClipPlayer::Describe(ComponentType<ClipPlayer>& type) {
    type.Field("clip", [](ClipPlayer& self, const Value& json, const FieldContext&) {
        self.m_clip = ReadResource<Clip>(json, "clip");
    });
    type.Field("playOnShow", &ClipPlayer::m_playOnShow);
    type.Field("realTime", &ClipPlayer::m_realTime);
    type.Field("speed", &ClipPlayer::m_speed);
    type.Operation("Replay", &ClipPlayer::Replay);
}

void ClipPlayer::AdvanceAll(float gameSeconds, float realSeconds) {
    players.ForEach("ClipPlayer", [=](ClipPlayer& each) { each.Advance(each.m_realTime ? realSeconds : gameSeconds); });
}

void ClipPlayer::OnEnable() {
    players.Add(this);
    // A clip already begun by `Play` is left to run on.
    if (m_playOnShow && m_clip && !m_playing) Replay();
}

void ClipPlayer::OnDisable() {
    players.Remove(this);
    Stop();
}

void ClipPlayer::Play(std::shared_ptr<const Clip> clip) {
    m_playing = std::move(clip);
    m_time = 0;
    if (!m_playing) return;
    m_rig = {};
    m_binding = m_rig.Bind(*GetNode(), *m_playing);
    // Shows the first keys without waiting for the next frame; a clip of zero length also ends
    // here.
    Advance(0);
}

bool ClipPlayer::Play(std::string_view path) {
    const std::shared_ptr<const Clip> clip = Clip::Load(path);
    Play(clip);
    return clip != nullptr;
}

void ClipPlayer::Replay() {
    Play(m_clip);
}

void ClipPlayer::Advance(float seconds) {
    if (!m_playing) return;
    m_time += seconds * m_speed;
    const float length = m_playing->length;
    // With a length of 2, a time of 2.1 wraps to 0.1, so the stop below is not reached.
    if (m_playing->loop && length > 0) m_time = std::fmod(m_time, length);
    Rig::Pose pose = m_rig.RestPose();
    Rig::Sample(*m_playing, m_binding, std::min(m_time, length), pose);
    if (m_time >= length) Stop();
    m_rig.Apply(pose);
}

}  // namespace engine
