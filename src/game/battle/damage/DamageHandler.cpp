/*
 * Turns each damage record sent to a figure's node into lost health and, for an enemy, a report
 * and a death. `Damage` drops hits that must not count, rolls the amount into the shared record,
 * and lets the struck part's layer decide who pays. The lasting health sits in the enemy's model
 * or the role's player data; `m_CurrentHealth` is the copy that gates the next hit. `RestBlood`
 * must run first, because it binds those objects and lifts the copy from 0.
 */
#include "game/battle/damage/DamageHandler.h"

#include "engine/audio/SoundSource.h"
#include "engine/base/Random.h"
#include "engine/render/world/Renderer.h"
#include "engine/scene/ComponentType.h"
#include "engine/services/Scheduler.h"
#include "game/battle/damage/BodyPoint.h"
#include "game/battle/damage/HitPoint.h"
#include "game/battle/rules/GameModeManager.h"
#include "game/core/EventName.h"
#include "game/core/GlobalData.h"
#include "game/core/Layers.h"
#include "game/core/audio/AudioMusicManager.h"
#include "game/enemy/EnemyModel.h"
#include "game/enemy/weapons/Shooter.h"
#include "game/player/role/PlayerData.h"
#include "game/profile/PlayerDataManager.h"
#include "game/profile/gear/HeroData.h"

namespace game {

using namespace engine;

using GameDefine::E_GameState;

namespace {

constexpr int kMostBulletBonus = 2;
constexpr float kHitVoiceDelay = 0.25f;

bool IsBullet(DamageType type) {
    return type == DamageType::EnemyBullet || type == DamageType::PlayerBullet || type == DamageType::PartnerBullet;
}

// A partner's bullet is missing here although `IsBullet` accepts it: it gets the random bonus, yet
// `GetDef` answers 0 for it, as for explosions.
bool MeetsDefence(DamageType type) {
    return type == DamageType::EnemyBullet || type == DamageType::PlayerBullet || type == DamageType::EnemyHand;
}

// Needs a record that the hit test has filled: `value()` throws `std::bad_optional_access` while
// `m_hit` is empty.
int StruckLayer(const DamageInfo& damage) {
    return damage.m_hit.value().Part()->Layer();
}

// The head marker wins if a part carries both, and a part with neither counts as a limb.
float ByStruckPart(const DamageInfo& damage, float head, float body, float limb) {
    const Node& part = *damage.m_hit.value().Part();
    return part.Get<HitPoint>() ? head : part.Get<BodyPoint>() ? body : limb;
}

bool RoleIsSafeFrom(DamageType type) {
    const PlayerDataManager& profile = PlayerDataManager::GetInstance();
    // A revived role stays `E_Dead` until it is back on its feet. The role refuses the health that such a hit would
    // write, so the hit is dropped whole rather than lower this mirror alone (see docs/decisions.md).
    if (profile.m_gameState == E_GameState::E_God || profile.m_gameState == E_GameState::E_Dead) return true;
    if (profile.m_IsGameOver) return true;
    return type == DamageType::ZombieStorm &&
           EventBus::Ask(EventName::ROLESTATE) == GameDefine::RoleActionType::E_Crouch;
}

}  // namespace

void DamageHandler::Describe(ComponentType<DamageHandler>& type) {
    type.Field("MaxHealth", &DamageHandler::MaxHealth);
}

void DamageHandler::OnCreate() {
    ListenOn(GetNode(), EventName::LASTBULLETEND, &DamageHandler::EventLastbulletEnd);
    ListenOn(GetNode(), EventName::DAMAGE, &DamageHandler::Damage);
    ListenOn(GetNode(), EventName::RESURGENCE, &DamageHandler::RestBlood);
}

// Runs on the first frame and again on `RESURGENCE`, reading the maximum afresh for an enemy or
// the role. It fills only the copy held here; the current health in the model or the player data
// is left as it is.
void DamageHandler::RestBlood() {
    if (GetNode()->Layer() == Layers::Enemy) {
        m_enemyModel = GetNode()->Require<EnemyModel>();
        MaxHealth = m_enemyModel->enemy_HP;
    } else if (GetNode()->Layer() == Layers::Police) {
        m_playerData = EventBus::Ask(EventName::GETPLAYERDATA);
        MaxHealth = static_cast<float>(m_playerData->HeroData1()->hero_cur_HP);
    }
    m_CurrentHealth = MaxHealth;
}

void DamageHandler::Damage(const std::shared_ptr<DamageInfo>& damage) {
    // Comes before `GetDamage`, which overwrites the amount in the shared record, so a dropped hit
    // leaves the record untouched.
    if (Ignores(*damage)) return;
    BattleUtil::AttackStu stats;
    GetDamage(damage, stats);

    switch (StruckLayer(*damage)) {
        case Layers::Police:
            HurtRole(*damage);
            break;
        case Layers::Enemy:
            HurtEnemy(damage, stats.Iscrit);
            break;
        case Layers::People:
            LowerModelHealth(damage->m_damageF);
            if (m_CurrentHealth <= 0) Die(stats.Iscrit, damage);
            break;
        default:
            m_CurrentHealth = std::max(m_CurrentHealth - damage->m_damageF, 0.f);
    }
}

bool DamageHandler::Ignores(const DamageInfo& damage) const {
    // Also covers the time before `RestBlood`, when `m_enemyModel` is still unset and must not be
    // read below, and the wait for the kill camera, when the enemy is at 0 but not yet dead: a
    // second hit cannot report or kill it again.
    if (m_CurrentHealth <= 0) return true;
    switch (StruckLayer(damage)) {
        case Layers::Police:
            return RoleIsSafeFrom(damage.m_type);
        case Layers::Enemy:
            return m_enemyModel->State() == EnemyModel::E_ENEMY_STATE::Invincible || !m_enemyModel->Loaded();
        default:
            return false;
    }
}

void DamageHandler::GetDamage(const std::shared_ptr<DamageInfo>& damage, BattleUtil::AttackStu& attackStu) const {
    const float defence = GetDef(*damage);
    BattleUtil::Instance().GetAttackStu(damage, attackStu);
    damage->m_damageF = attackStu.Against(defence);
    // The bonus joins after defence, so defence does not reduce it: 10 left after defence and a
    // roll of 2 write 12 into the record.
    if (IsBullet(damage->m_type)) damage->m_damageF += static_cast<float>(Random::Range(0, kMostBulletBonus + 1));
}

float DamageHandler::GetDef(const DamageInfo& damage) const {
    if (!MeetsDefence(damage.m_type)) return 0;
    switch (StruckLayer(damage)) {
        case Layers::Enemy:
        case Layers::People:
            return GetEnemyDef(damage);
        case Layers::Police:
            return GetPlayerDef(damage);
        default:
            return 0;
    }
}

float DamageHandler::GetEnemyDef(const DamageInfo& damage) const {
    const EnemyModel& enemy = *m_enemyModel;
    return ByStruckPart(damage, enemy.Enemy_def_head(), enemy.Enemy_def_body(), enemy.Enemy_def_limbs());
}

float DamageHandler::GetPlayerDef(const DamageInfo& damage) const {
    const HeroData& hero = *m_playerData->HeroData1();
    return ByStruckPart(damage, hero.hero_cur_def_head, hero.hero_cur_def_body, hero.hero_cur_def_limbs) *
           hero.hero_total_def;
}

void DamageHandler::HurtRole(const DamageInfo& damage) {
    if (damage.m_type == DamageType::EnemyBullet) ScheduleHitVoice();

    // The cast cuts the fraction off, to the role's cost: 50 health less 12.5 is 37.5 and is
    // stored as 37. A hit larger than the health stops at 0.
    const int hp = static_cast<int>(std::max(static_cast<float>(m_playerData->Hero_CurHP()) - damage.m_damageF, 0.f));
    m_CurrentHealth = static_cast<float>(hp);
    m_playerData->SetHero_CurHP(hp);
    EventBus::Send(EventName::UPDATEPROGRESS, static_cast<float>(m_playerData->Hero_CurHP()));
    if (DamageInfo::IsEnemy(damage.m_attackSource)) {
        EventBus::Send(EventName::ENEMYHITPLAYER, damage.m_attackSource->GetNode());
    }
}

void DamageHandler::HurtEnemy(const std::shared_ptr<DamageInfo>& damage, int iscrit) {
    // The position is read now because the report may leave only after the kill camera, when the
    // struck part may have moved.
    const MessageStu message{m_enemyModel->GetNode(), iscrit, damage->m_hit->Part()->Position(), damage};
    LowerModelHealth(damage->m_damageF);

    const bool killed = m_CurrentHealth <= 0;
    if (killed && m_enemyModel->m_shooter) m_enemyModel->m_shooter->ShowEffect(-1);
    // A last enemy killed by a blast or a partner's bullet gets no camera and is reported at once.
    if (killed && damage->m_type == DamageType::PlayerBullet && DeathEndsBattle()) {
        StartKillCamera(message);
    } else {
        DelaySend(message);
    }
}

void DamageHandler::LowerModelHealth(float amount) {
    // Starts from the model's health rather than the copy, so a change made elsewhere counts: with
    // 30 in the model, a hit of 45 leaves 0, not -15.
    m_CurrentHealth = std::max(m_enemyModel->Enemy_CurrentHp() - amount, 0.f);
    m_enemyModel->SetEnemy_CurrentHp(m_CurrentHealth);
}

bool DamageHandler::DeathEndsBattle() const {
    if (EventBus::Ask(EventName::ISLASTENMEY)) return true;
    switch (GameModeManager::GameMode()) {
        case GameModeManager::DARK_KILL:
            return EventBus::Ask(EventName::ENEMY_TYPE_COUNT, EnemyModel::ESCAPEENMEY) == 0;
        case GameModeManager::BOSS:
            // The bosses are recognised as a range of the enum, so a new kind belongs between
            // these two only if its death should end the battle.
            return GlobalData::CurModeType() != EN_MODETYPE::E_Infinite &&
                   m_enemyModel->enemy_type >= EnemyModel::KINGSHIELD &&
                   m_enemyModel->enemy_type <= EnemyModel::BOSSSHOOTER;
        default:
            return false;
    }
}

// The report leaves with `BULLETTARGET` and no copy stays here. Until `LASTBULLETEND` brings it
// back, the enemy stands at 0 health, ignores hits and is not declared dead by this class.
void DamageHandler::StartKillCamera(const MessageStu& message) {
    if (const Node* bullet = message.damage->m_attackItem) {
        if (auto* mark = bullet->Get<Renderer>()) mark->SetEnabled(false);
    }
    EventBus::Send(EventName::BULLETTARGET, message);
    EventBus::Send(EventName::LASTBULLET);
    EventBus::Send(EventName::FIREUP);
    EventBus::Send(EventName::ENEMYTARGET, GetNode());
}

void DamageHandler::EventLastbulletEnd(const std::any& ms) {
    if (ms.has_value()) DelaySend(std::any_cast<const MessageStu&>(ms));
}

void DamageHandler::DelaySend(const MessageStu& message) {
    const std::shared_ptr<DamageInfo>& damage = message.damage;
    if (damage->m_type == DamageType::PartnerBullet || damage->m_type == DamageType::PlayerBullet) {
        EventBus::SendTo(damage->m_attackItem, EventName::SHOW_BULLETEFFECT, damage);
    }
    EventBus::SendTo(m_enemyModel->GetNode(), EventName::PLAYERHITENEMY, message.iscrit, damage->m_damageF,
                     message.hitPos);
    if (m_CurrentHealth <= 0) Die(message.iscrit, damage);
}

void DamageHandler::Die(int iscrit, const std::shared_ptr<DamageInfo>& damageInfo) {
    if (m_enemyModel) m_enemyModel->Dead(iscrit, damageInfo);
}

void DamageHandler::ScheduleHitVoice() {
    Scheduler::After(this, "HitPlayerVoice", kHitVoiceDelay, [this] { HitPlayerVoice(); });
}

void DamageHandler::HitPlayerVoice() {
    // An even draw between 1 and 2: on 2 the voice plays `hit_player1` and books another turn, on
    // 1 it plays `hit_player2` and the chain ends.
    const bool goesOn = Random::Range(1, 3) == 2;
    if (goesOn) ScheduleHitVoice();
    AudioMusicManager::Play3DEffectByID(goesOn ? "hit_player1" : "hit_player2", GetNode()->Get<SoundSource>());
}

}  // namespace game
