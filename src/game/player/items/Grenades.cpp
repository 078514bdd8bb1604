/*
 * Carries a grenade from the hand through its flight to the explosion and back to the pool. Until
 * `ThrowGrenades` is called, the node follows the hand in every late frame; after that tweens move
 * it. The end of the flight calls `CleanUp`, which sets the fuse by owner, and the fuse calls
 * `DoExplosion`. `StopFlight` undoes all of this and runs both before a new use and on the way
 * back to the pool.
 */
#include "game/player/items/Grenades.h"

#include "engine/audio/SoundSource.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"
#include "engine/services/Scheduler.h"
#include "engine/services/Tweens.h"
#include "game/battle/damage/DamageInfo.h"
#include "game/core/EventName.h"
#include "game/core/Logger.h"
#include "game/core/audio/AudioMusicManager.h"
#include "game/core/pool/ResoucesLoading.h"

namespace game {

using namespace engine;

namespace {

constexpr float kBelowHand = 0.11f;
constexpr float kPlayerFuse = 0.1f;
constexpr float kEnemyFuse = 2;

}  // namespace

void GrenadesTail::OnCreate() {
    m_tail = InstantiateInactive(Template::Load("effect/ef_shoulei_tuowei"), GetNode());
    m_GrenadeWarnning = InstantiateInactive(Template::Load("effect/ef_shoulei_guang"), GetNode());
}

void GrenadesTail::Fire(bool on) {
    // Either effect may have failed to load; the other one still works.
    for (Node* effect : {m_tail.Get(), m_GrenadeWarnning.Get()}) {
        if (!effect) continue;
        effect->SetLocalPosition(kZero);
        effect->SetActive(on);
    }
}

void Grenades::Describe(ComponentType<Grenades>& type) {
    type.Field("lobTime", &Grenades::lobTime);
}

void Grenades::OnCreate() {
    m_core = GetNode()->Child(0);
    // Kept because the flight moves the core away from its node, and `StopFlight` has to put it
    // back.
    m_coreRest = m_core->LocalPosition();
    m_tail = GetNode()->GetInChildren<GrenadesTail>(Search::IncludeInactive);
}

bool Grenades::initGrenades(Node* hand, DamageType damageType, std::shared_ptr<ItemUseData> itemData) {
    // Its last flight may have been cut short by the end of a battle.
    StopFlight();
    m_waringground = nullptr;
    m_damageType = damageType;
    m_itemData = std::move(itemData);
    rightHand = hand;
    m_IsThrow = false;
    // Placed at once, so that the grenade is not seen at its old place before the next late frame.
    OnHand();
    return true;
}

void Grenades::OnLateFrame() {
    if (!m_IsThrow) OnHand();
}

void Grenades::OnHand() {
    if (rightHand) GetNode()->SetPosition(rightHand->Position() - GetNode()->Up() * kBelowHand);
}

void Grenades::ThrowGrenades(Vec3 target) {
    ResoucesLoading::Instance().RestParent(GetNode());
    // From here on `OnLateFrame` leaves the node alone; otherwise it would pull the grenade back
    // to the hand against the tween.
    m_IsThrow = true;
    if (m_tail) m_tail->Fire(true);
    AudioMusicManager::PlayEffectByID(GameDefine::fight_grenade_fly, GetNode()->Get<SoundSource>());

    // The node moves in a straight line while its core rises and falls, and the two together make
    // the arc. Halfway through, the core is `lobHeight` above that line. Both moves are relative
    // and cancel out, so the core lands where the node does.
    const Vec3 lob = kUp * lobHeight;
    Tweens::Sequence(*m_core)
        .Then(Tweens::MoveLocal(*m_core, lob, lobTime / 2).Relative().Eased(Ease::OutQuad))
        .Then(Tweens::MoveLocal(*m_core, -lob, lobTime / 2).Relative().Eased(Ease::InCubic))
        .OnComplete([this] { CleanUp(); });
    Tweens::Move(*GetNode(), target, lobTime).Eased(Ease::Linear);
}

// Runs on landing, before the blast. An enemy's grenade shows a warning and waits 2 seconds, which
// leaves time to get away; the player's goes off after 0.1.
void Grenades::CleanUp() {
    if (m_damageType == DamageType::EnemyExplosion) {
        m_waringground =
            ResoucesLoading::Instance().Instantiate(ResoucesLoading::GRENADE_WARNING_RED, m_core->Position());
        m_explodeTime = kEnemyFuse;
        AudioMusicManager::Play3DEffectByID(GameDefine::fight_grenade_countdown, GetNode()->Get<SoundSource>());
    } else if (m_damageType == DamageType::PlayerExplosion) {
        m_explodeTime = kPlayerFuse;
    } else {
        Logger::LogWarning("not SetOwner");
    }
    Scheduler::After(this, "DoExplosion", m_explodeTime, [this] { DoExplosion(); });
}

void Grenades::DoExplosion() {
    if (m_damageType == DamageType::EnemyExplosion) {
        EventBus::SendTo(GetNode(), EventName::EXPLOSION_CREATE, m_damageType, m_itemData);
    } else if (m_damageType != DamageType::PlayerExplosion) {
        Logger::LogWarning("not SetOwner");
    } else if (m_core) {
        // The blast is sent before the node returns to the pool, while it still lies where the
        // grenade landed.
        EventBus::SendTo(GetNode(), EventName::EXPLOSION_CREATE, m_damageType, m_itemData);
        EventBus::Send(EventName::GRENADERBOOM);
    }
    OnDestroyByCustom();
}

void Grenades::StopFlight() {
    if (m_tail) m_tail->Fire(false);
    Scheduler::Cancel(this, "DoExplosion");
    // The tweens are stopped before the core is put back, or they would move it away again.
    Tweens::Kill(*GetNode());
    if (!m_core) return;
    Tweens::Kill(*m_core);
    m_core->SetLocalPosition(m_coreRest);
}

void Grenades::OnDestroyByCustom() {
    StopFlight();
    rightHand = nullptr;
    auto& pool = ResoucesLoading::Instance();
    // The exchange empties the handle as the warning is given back, so that a later call cannot
    // return the same one twice.
    pool.Remove(std::exchange(m_waringground, nullptr));
    pool.Remove(GetNode());
}

}  // namespace game
