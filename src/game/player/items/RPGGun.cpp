/*
 * Manages a launcher whose flash and rocket are pooled nodes seated under it. `initRPG` seats
 * both, `FireRPG` lets the rocket go and shows the flash briefly, and `RPGDestoryByCustom` returns
 * an unfired rocket and hides the launcher. Since the pool can take either node back while a
 * handle still points to it, later uses go through `Held`, which accepts a node only while the
 * launcher is its parent.
 */
#include "game/player/items/RPGGun.h"

#include "engine/scene/Node.h"
#include "engine/services/Scheduler.h"
#include "game/battle/damage/DamageInfo.h"
#include "game/core/EventName.h"
#include "game/core/Logger.h"
#include "game/core/pool/ResoucesLoading.h"
#include "game/player/items/RPGProjectile.h"

namespace game {

using namespace engine;

namespace {

constexpr float kScale = 0.8f;
constexpr float kFlashSeconds = 0.2f;
const Vec3 kRocketSeat{-0.008f, 0.123f, -0.243f};

}  // namespace

void RPGGun::OnFirstFrame() {
    GetNode()->SetLocalPose(kZero, Euler(90, 0, 0));
}

void RPGGun::initRPG(Node* hand, DamageType damageType, std::shared_ptr<ItemUseData> itemData) {
    if (!hand) return Logger::LogWarning("_righthand is null");
    Node* launcher = GetNode();
    launcher->SetParent(hand, Keep::LocalPose);
    launcher->SetLocalScale(Vec3(kScale));

    // The flash is kept from one loading to the next and replaced only when the launcher no longer
    // holds it.
    if (!Held(m_fireEf)) m_fireEf = Seat(ResoucesLoading::ROCKET_FIREEF);
    PlayFireEf(false);

    // Other damage types leave before the swap, so a rocket already loaded stays.
    if (damageType != DamageType::PlayerExplosion && damageType != DamageType::EnemyExplosion) return;
    RemoveProjectile();
    m_rpgProjectile =
        Seat(damageType == DamageType::PlayerExplosion ? ResoucesLoading::RPG_PRO : ResoucesLoading::RPG_PRO_ENEMY);
    EventBus::SendTo(m_rpgProjectile, EventName::CREATE_RPG, damageType, std::move(itemData));
}

Node* RPGGun::Seat(const char* poolKey) {
    Node* node = ResoucesLoading::Instance().Instantiate(poolKey);
    if (!node) return nullptr;
    node->SetParent(GetNode());
    node->SetLocalPose(kRocketSeat, kNoRotation);
    return node;
}

Node* RPGGun::Held(Node* node) const {
    return node && node->Parent() == GetNode() ? node : nullptr;
}

void RPGGun::FireRPG(Vec3 target) {
    if (Near(target, kZero)) target = EventBus::Ask(EventName::GETSIGHTPOINT);
    // The handle is emptied before the check, so a second call without reloading launches nothing.
    if (Node* rocket = Held(std::exchange(m_rpgProjectile, nullptr))) {
        PlayFireEf(true);
        EventBus::SendTo(rocket, EventName::RPG_FIRE, target);
    }
    Scheduler::After(this, "SetActiveFale", kFlashSeconds, [this] { SetActiveFale(); });
}

void RPGGun::RPGDestoryByCustom() {
    // The item buttons listen for this too, and hide their target mark on it.
    EventBus::Send(EventName::GRENADERBOOM);
    RemoveProjectile();
    PlayFireEf(false);
    GetNode()->SetActive(false);
}

void RPGGun::RemoveProjectile() {
    ResoucesLoading::Instance().Remove(Held(std::exchange(m_rpgProjectile, nullptr)));
}

void RPGGun::SetflySpeed(float speed) {
    if (Node* rocket = Held(m_rpgProjectile)) rocket->Require<RPGProjectile>()->SetSpeed(speed);
}

void RPGGun::ResetRPGGunPos() {
    GetNode()->SetLocalPosition(kZero);
    if (Node* flash = Held(m_fireEf)) flash->SetLocalPosition(kZero);
}

void RPGGun::ResetProjectPos() {
    if (Node* rocket = Held(m_rpgProjectile)) rocket->SetLocalPosition(kZero);
}

void RPGGun::PlayFireEf(bool on) {
    if (Node* flash = Held(m_fireEf)) flash->SetActive(on);
}

}  // namespace game
