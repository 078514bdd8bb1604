/*
 * Builds the role's battle figures and keeps its health. The hero record comes first, since the
 * gun record and the items both take additions from it, and whatever reads the hero here needs
 * initAll to have run. A weapon swap writes the new id into the hero record and refills the gun
 * record from it. Health changes pass through SetHero_CurHP, which reports wounds and updates the
 * heartbeat, while initAll and ResurgenceInit write the field directly.
 */
#include "game/player/role/PlayerData.h"

#include "engine/audio/SoundSource.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "game/battle/damage/BodyPoint.h"
#include "game/battle/damage/ColliderCache.h"
#include "game/battle/damage/HitPoint.h"
#include "game/battle/effects/LaserOwer.h"
#include "game/core/EventName.h"
#include "game/core/Logger.h"
#include "game/core/audio/AudioMusicManager.h"
#include "game/data/CSVReader.h"
#include "game/player/guns/HeroWeaponData.h"
#include "game/player/role/PlayerRootController.h"
#include "game/profile/PlayerDataManager.h"
#include "game/profile/items/ItemUseData.h"

namespace game {

using namespace engine;
using GameDefine::E_GameState;

namespace {

constexpr double kHeartbeatShare = 0.3;
constexpr int kIronHealth = 9999;

enum BattleBuff { kHealth = 601, kDefence, kDamage, kCrit, kExperience, kIron };

}  // namespace

void PlayerData::OnCreate() {
    Listen(EventName::CUR_ANGLE, &PlayerData::SetCurAngles);
    Listen(EventName::IS_FIRST, &PlayerData::SetIsFirst);
    m_hitPoint = GetNode()->GetInChildren<game::HitPoint>();
    m_bodyPoint = GetNode()->GetInChildren<game::BodyPoint>();
    m_laserOwer = GetNode()->GetInChildren<game::LaserOwer>();
    m_rootCtl = GetNode()->GetInParents<PlayerRootController>();
    m_TargetPos = GetNode()->Position();
}

void PlayerData::OnFirstFrame() {
    for (Collider* collider : GetNode()->GetAllInChildren<Collider>()) {
        ColliderCache::Instance().Add(collider->GetNode(), GetNode());
    }
    if (!m_laserOwer) {
        Logger::LogWarning("slot is null");
    } else if (!m_weaponData) {
        Logger::LogWarning("WeaponData is null when create laser!");
    } else {
        // The laser needs the gun record, so initAll has to run before the first frame; otherwise
        // only the warning above appears.
        m_weaponData->CreateLaser(GetNode(), m_laserOwer->GetNode());
    }
}

void PlayerData::initAll(const GameDefine::P_RoleData& role, const GameDefine::WeaponSlots& slots) {
    P_weapondata = slots;
    P_playerdata = role;
    m_PlayerRoleID = role.m_roleID;
    hero_CurLevel = role.m_level;
    hero_CurEXP = role.m_curExp;

    LoadPlayerData();
    LoadWeapenData();
    m_itemData1 = LoadItem(GameDefine::IntGRENADE_ID);
    m_itemData2 = LoadItem(GameDefine::IntRPG_ID);
    m_itemData3 = LoadItem(GameDefine::IntCURE_ID);

    // Read after LoadPlayerData, because a battle buff may have changed the maximum by then.
    hero_CurHP = m_heroData->hero_total_HP;
    hero_Damage = 0;
    m_IsFirst = false;
}

std::shared_ptr<ItemUseData> PlayerData::LoadItem(int id) const {
    auto item = std::make_shared<ItemUseData>();
    item->LoadDataById(id);
    item->AddFactor += m_heroData->hero_total_item_power;
    return item;
}

// The record is new each time, so the buff does not stack, the weapon returns to slot 0 and
// pointers taken earlier from HeroData1 go stale. Current health and the gun record are left as
// they were.
void PlayerData::LoadPlayerData() {
    const auto& profile = PlayerDataManager::GetInstance();
    const int weaponId = P_weapondata[0].m_weaponID;
    m_heroData = std::make_shared<HeroData>(profile.P_playerData.m_roleID, profile.P_playerData.m_level, weaponId,
                                            P_playerdata.m_equipID);
    m_heroData->hero_cur_weaponID = weaponId;
    AddBattlebuff(profile.m_battlebuffID, profile.m_battlebuffValue);
}

void PlayerData::LoadWeapenData() {
    if (!m_weaponData) m_weaponData = std::make_shared<HeroWeaponData>();
    const int weaponId = m_heroData->hero_cur_weaponID;
    // An id ending in 000 or 001 is looked up by its thousands alone: 12001 loads 12, while 12002
    // loads 12002.
    m_weaponData->LoadDataById(std::to_string(weaponId % 1000 < 2 ? weaponId / 1000 : weaponId));
    m_weaponData->PlayerAdd(*m_heroData);
}

void PlayerData::AddBattlebuff(int id, float value) {
    m_itemData4 = std::make_shared<ItemUseData>();
    // 0, a battle without a buff, has no row: its record reads as none.
    if (id == 0) {
        m_itemData4->LoadDataById(MayBeAbsent(id));
    } else {
        m_itemData4->LoadDataById(id);
    }

    HeroData& hero = *m_heroData;
    switch (id) {
        case kHealth:
            // The fraction is cut off: a value of 0.25 turns a maximum of 301 into 376.
            hero.hero_total_HP = static_cast<int>((value + 1) * hero.hero_total_HP);
            break;
        case kDefence:
            hero.hero_total_def += value;
            break;
        case kDamage:
            hero.hero_total_wpn += value;
            break;
        case kCrit:
            hero.hero_total_crit += value;
            break;
        case kExperience:
            hero.hero_total_ExpAdd += value;
            break;
        case kIron:
            hero.hero_total_HP = kIronHealth;
            break;
    }
}

void PlayerData::SetHero_CurHP(int value) {
    const E_GameState state = PlayerDataManager::GetInstance().m_gameState;
    if (state == E_GameState::E_God || state == E_GameState::E_Dead) return;
    // Compared before the write, as the old health is needed to tell a loss; an equal or higher
    // value sends no hurt event.
    if (value < hero_CurHP) EventBus::Send(EventName::PLAYER_HURT);
    hero_CurHP = value;
    UpdateHeartbeat();
}

void PlayerData::UpdateHeartbeat() {
    // With a maximum of 200, a health of 60 is low and 61 is not.
    const bool isLow = hero_CurHP <= kHeartbeatShare * m_heroData->hero_total_HP;
    if (!isLow) {
        AudioMusicManager::StopEffectByID(GameDefine::fight_heart);
    } else if (!AudioMusicManager::CheckIsPlayingEffect(GameDefine::fight_heart) &&
               !PlayerDataManager::GetInstance().m_IsGameOver) {
        // Reached only when no heartbeat is playing, so further wounds do not start a second one.
        AudioMusicManager::PlayEffectByID(GameDefine::fight_heart, GetNode()->Get<SoundSource>(), 0, true);
    }
    EventBus::Send(EventName::UIHPEFEECT, isLow);
}

// Capped in one write: a write lowered to the maximum would report a wound (docs/decisions.md).
void PlayerData::ChangeHp(int delta) {
    SetHero_CurHP(std::min(hero_CurHP + delta, m_heroData->hero_total_HP));
    EventBus::Send(EventName::UPDATEPROGRESS, static_cast<float>(hero_CurHP));
}

void PlayerData::ResurgenceInit() {
    m_IsFirst = false;
    // Written directly, because SetHero_CurHP would return early while the game state is still
    // dead; no hurt event or heartbeat update follows.
    hero_CurHP = m_heroData->hero_total_HP;
    if (hero_CurHP <= 0) Logger::LogWarning("HP == 0");
    EventBus::Send(EventName::UPDATEPROGRESS, static_cast<float>(hero_CurHP));
}

void PlayerData::ChangeWeapon(int slot) {
    ChangeWeaponByID(P_weapondata.at(slot).m_weaponID);
}

// Only the weapon id changes in the hero record, which is otherwise still the one built with the
// first slot's gun.
void PlayerData::ChangeWeaponByID(int id) {
    m_heroData->hero_cur_weaponID = id;
    LoadWeapenData();
}

}  // namespace game
