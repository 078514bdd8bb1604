/*
 * Sets off pooled bursts. SetOff takes a node from the pool and sends it an event; the listener
 * that OnCreate put on that node places it, passes the blast on, plays a sound and schedules the
 * node's return. CreateBomb builds the item for spat venom, with an id from FindSkill, and ends in
 * SetOff.
 */
#include "game/enemy/weapons/ZombieBomb.h"

#include "engine/audio/SoundSource.h"
#include "engine/base/Random.h"
#include "engine/scene/Node.h"
#include "engine/services/Scheduler.h"
#include "game/battle/damage/DamageInfo.h"
#include "game/core/EventName.h"
#include "game/core/audio/AudioMusicManager.h"
#include "game/core/pool/ResoucesLoading.h"
#include "game/data/Tables.h"
#include "game/profile/items/ItemUseData.h"

namespace game {

void ZombieBomb::SetOff(const engine::Vec3& position, std::shared_ptr<ItemUseData> item) {
    const engine::Node* bomb = ResoucesLoading::Instance().Instantiate(ResoucesLoading::ENEMYZOMBIEBOMB, position);
    engine::EventBus::SendTo(bomb, EventName::ZOMBIEEXPLOSION_CREATE, position, DamageType::ZombieExplosion,
                             std::move(item));
}

// The columns are tried in order: if their skills have types 3, 14 and 14 and 14 is wanted, the id
// in skill_2 is returned.
std::string ZombieBomb::FindSkill(const std::string& behaviourId, int skillType) {
    for (const char* column : {"skill_1", "skill_2", "skill_3"}) {
        const std::string& skill = enemyAI::Instance().getById(behaviourId, column);
        if (boss_skill::Instance().getIntById(skill, "skill_type") == skillType) return skill;
    }
    return "-1";
}

void ZombieBomb::OnCreate() {
    ListenOn(GetNode(), EventName::ZOMBIEEXPLOSION_CREATE, &ZombieBomb::CreateZombieBomb);
}

void ZombieBomb::CreateZombieBomb(engine::Vec3 position, DamageType type, std::shared_ptr<ItemUseData> item) {
    constexpr float kLingerSeconds = 3.5f;
    GetNode()->SetPosition(position);
    engine::EventBus::SendTo(GetNode(), EventName::EXPLOSION_CREATE, type, std::move(item));
    AudioMusicManager::PlayEffectByID("Zombie_Bomb_Dead" + std::to_string(engine::Random::Range(1, 3)),
                                      GetNode()->Get<engine::SoundSource>());
    // The sound plays on this node's own source, so the node stays out of the pool for 3.5 seconds
    // instead of going back at once.
    engine::Scheduler::After(this, "RemoveZombieBomb", kLingerSeconds,
                             [this] { ResoucesLoading::Instance().Remove(GetNode()); });
}

void CreateZombieBomb::CreateBomb(const std::any& arg) const {
    constexpr int kVenom = 14;
    // Throws std::bad_any_cast if the argument holds another type. The reference is good only as
    // long as the argument is.
    const auto& info = std::any_cast<const BombInfo&>(arg);
    auto splash = std::make_shared<ItemUseData>();
    // A row without such a skill gives "-1" here, and the burst still goes off.
    splash->Item_ID = ZombieBomb::FindSkill(info.m_ID, kVenom);
    splash->Item_type = static_cast<int>(GameDefine::EN_ITEM_TYPE::E_ZOMBIEBOMB);
    splash->Item_range = 100;
    splash->Shot_gap = 0.5f;
    splash->Shot_time = 5;
    ZombieBomb::SetOff(info.m_target, std::move(splash));
}

}  // namespace game
