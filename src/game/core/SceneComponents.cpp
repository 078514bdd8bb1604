/*
 * Implements three small components: one removes its node after a delay, one plays the button
 * sound, and one keeps a single spawned child under its node.
 */
#include "game/core/SceneComponents.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"
#include "game/core/GameDefine.h"
#include "game/core/audio/AudioMusicManager.h"

namespace game {

void AutoDestroy::Describe(engine::ComponentType<AutoDestroy>& type) {
    type.Field("delayTime", &AutoDestroy::delayTime);
}

void AutoDestroy::OnCreate() {
    CallLater("DestroySelf", delayTime, &AutoDestroy::DestroySelf);
}

void AutoDestroy::DestroySelf() {
    GetNode()->Destroy();
}

void AudioPlayEffect::Describe(engine::ComponentType<AudioPlayEffect>& type) {
    type.Operation("AudioPlay", &AudioPlayEffect::AudioPlay);
}

void AudioPlayEffect::AudioPlay() {
    AudioMusicManager::PlayEffectByID(GameDefine::UI_button);
}

engine::Node* CustomPoint::Attach(const engine::Template* source) {
    // The template is compared, not the child, so asking again for the same one never spawns a
    // second copy.
    if (source == m_source) return m_Child;
    m_source = source;
    if (m_Child) m_Child->Destroy();
    m_Child = engine::Instantiate(source, GetNode()->Position(), GetNode()->Rotation(), GetNode());
    // The copy gets scale 1 relative to this point, whatever scale its template has.
    if (m_Child) m_Child->SetLocalScale(engine::kOne);
    return m_Child;
}

}  // namespace game
