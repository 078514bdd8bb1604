/*
 * Throws an axe through Lobbed and settles its damage only when it lands. ThrowAxe stores the
 * flight time before calling Lob, which reads it; Land sweeps for the role, adds the camera shake,
 * sound and boss bar on a hit, and gives the node back to the pool either way.
 */
#include "game/enemy/weapons/AxeControl.h"

#include "engine/audio/SoundSource.h"
#include "engine/scene/Node.h"
#include "game/battle/damage/DamageInfo.h"
#include "game/core/EventName.h"
#include "game/core/audio/AudioMusicManager.h"
#include "game/core/pool/ResoucesLoading.h"
#include "game/enemy/BossBar.h"
#include "game/enemy/weapons/Blows.h"
#include "game/player/role/PlayerData.h"

namespace game {

void AxeControl::ThrowAxe(engine::Vec3 target, float radius, float damage, float time) {
    m_radius = radius;
    m_damage = damage;
    lobTime = time;
    AudioMusicManager::Play3DEffectByID("BOSS_dw_axe_fly", GetNode()->Get<engine::SoundSource>());
    Lob(target, [this] { Land(); });
}

void AxeControl::Land() {
    constexpr float kThin = 0.01f;
    if (SweepOverRole(std::make_shared<DamageInfo>(this, DamageType::EnemyAxe, GetNode(), m_damage), m_radius, kThin)) {
        ShakeCameraFrom(*GetNode());
        if (const PlayerData* role = engine::EventBus::Ask(EventName::GETPLAYERDATA)) {
            AudioMusicManager::Play3DEffectByID("BOSS_dw_blade-2", role->GetNode()->Get<engine::SoundSource>());
        }
        BossBar::ShowAxeHit();
    }
    ResoucesLoading::Instance().Remove(GetNode());
}

}  // namespace game
