/*
 * Fits out a unit's body once, refills it from the data tables for each life, and carries out its
 * simple actions in battle. OnCreate finds the parts and leaves them at rest; CreateEnemy then
 * runs the first SetData and adds what depends on the unit's type. SetData retires the old life
 * before it reads the new row, and the later steps draw on the fields that LoadRows filled. Models
 * and lasers are rebuilt only when the new row asks for different ones, since the body is reused.
 */
#include "game/enemy/EnemyModel.h"

#include "engine/animation/Animator.h"
#include "engine/audio/SoundSource.h"
#include "engine/base/Random.h"
#include "engine/behaviour/BehaviourTree.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/particles/ParticleEmitter.h"
#include "engine/scene/Template.h"
#include "game/battle/damage/BodyPoint.h"
#include "game/battle/damage/ColliderCache.h"
#include "game/battle/damage/HitPoint.h"
#include "game/battle/effects/DecalManager.h"
#include "game/battle/effects/LaserOwer.h"
#include "game/battle/effects/MuzzleFlashOwer.h"
#include "game/core/EventName.h"
#include "game/core/Layers.h"
#include "game/core/Logger.h"
#include "game/core/audio/AudioMusicManager.h"
#include "game/core/pool/ResoucesLoading.h"
#include "game/data/Tables.h"
#include "game/enemy/ai/AIBehaviorTreeCache.h"
#include "game/enemy/weapons/Blows.h"
#include "game/enemy/weapons/Shooter.h"
#include "game/enemy/weapons/ShrapnelGun.h"
#include "game/hud/enemies/HitHand.h"
#include "game/player/items/RPGGun.h"
#include "game/player/role/Markers.h"

namespace game {

using engine::Node;
namespace EventBus = engine::EventBus;

namespace {

// Counts switched-off nodes too, so a part that is inactive during set-up is still found.
constexpr engine::Search kEverywhere = engine::Search::IncludeInactive;
// The gun type forced on SNIPE and RPG units, whatever their weapon row says.
constexpr int kSteadyLaser = 2;

template <class T>
std::vector<engine::Handle<T>> HandlesBelow(const Node& node) {
    const std::vector<T*> found = node.GetAllInChildren<T>(kEverywhere);
    return {found.begin(), found.end()};
}

}  // namespace

// ---- Once per model

void EnemyModel::OnCreate() {
    Node& node = *GetNode();
    // Runs before the root's layer is changed below, so parts are chosen by the layers the model
    // came with.
    RegisterColliders();
    m_Audio = node.Get<engine::SoundSource>();
    m_hitPoint = node.GetInChildren<HitPoint>(kEverywhere);
    m_bodyPoint = HandlesBelow<BodyPoint>(node);
    m_rigibodys = HandlesBelow<engine::RigidBody>(node);
    m_navMeshAgent = node.Get<engine::NavAgent>();
    m_behaviorTree = node.Get<engine::BehaviourTree>();
    m_animator = node.GetInChildren<engine::Animator>(kEverywhere);
    // A model must have an Animator at or below its root: this handle is used without a test here
    // and in Stop, Retire and Disappear.
    m_animator->SetEnabled(false);
    FitOutHand();
    node.SetLayer(Layers::Enemy);
    // Needs m_rigibodys, filled above; with an empty list no body would be made kinematic.
    SetRagdoll(false);
    ListenOn(&node, EventName::ENEMY_HIT_EFFECT, &EnemyModel::HitEffect);
}

// A civilian's body lies on "People", and must take hits too (docs/decisions.md).
void EnemyModel::RegisterColliders() {
    for (const engine::Collider* collider : GetNode()->GetAllInChildren<engine::Collider>(kEverywhere)) {
        Node* part = collider->GetNode();
        if (part->Layer() == Layers::Enemy || part->Layer() == Layers::People) {
            // Files the part under the unit's root node, which leads from a struck collider to its
            // unit. Parts on other layers are left out.
            ColliderCache::Instance().Add(part, GetNode());
        }
    }
}

// Without a right hand all the handles set here stay null, and CreateWeapon and initShrapnelGun
// return at the same test. Without a muzzle only the laser and flash are missing, so no laser or
// alert is made later.
void EnemyModel::FitOutHand() {
    m_rhand = GetNode()->GetInChildren<RightHand>(kEverywhere);
    if (!m_rhand) return;

    if (const Node* muzzle = Shooter::CreateMuzzle(*m_rhand->GetNode())) {
        m_laserOwner = muzzle->GetInChildren<LaserOwer>(kEverywhere);
        m_MuzzleFlashOwer = muzzle->GetInChildren<MuzzleFlashOwer>(kEverywhere);
    }
    m_shooter = GetNode()->GetInChildren<Shooter>(kEverywhere);
    if (Node* launcher = engine::Instantiate("items/RPG_Gun", m_rhand->GetNode())) {
        // Stays hidden until CreateWeapon shows it for the types that use it.
        launcher->SetActive(false);
        m_rpgGun = launcher->Get<RPGGun>();
    }
}

// SetData may run before the plate exists, and its ShowNamePlate then does nothing; the call here
// makes up for that. Later lives refresh the same plate through SetData.
void EnemyModel::OnFirstFrame() {
    m_namep = engine::Instantiate("actor/common/EnemyPlate", GetNode());
    ShowNamePlate();
}

// SetData must come first, because CreateAlert picks its effect by enemy_type. A later SetData
// does not make a new alert.
void EnemyModel::CreateEnemy(const std::string& id) {
    SetData(id);
    CreateHandAttack();
    CreateAlert();
    GetNode()->GetOrAdd<HitHand>();
}

void EnemyModel::CreateHandAttack() {
    GetNode()->GetOrAdd<HandAttack>();
}

// SNIPE, BOSSSHOOTER and UAV get the first effect and RPG the second. Any other type gets none:
// for COWBOY, red is false and the type is not RPG, so it returns here and PlayAlert has no effect
// to show.
void EnemyModel::CreateAlert() {
    const bool red = enemy_type == SNIPE || enemy_type == BOSSSHOOTER || enemy_type == UAV;
    if ((!red && enemy_type != RPG) || !m_laserOwner || m_bodyPoint.empty()) return;

    // At the muzzle rather than on the body (docs/decisions.md): a model is fitted out in its rest pose, with the gun
    // by its knee.
    m_firealert = engine::Instantiate(red ? "effect/ef_direnyujing_hong" : "effect/ef_direnyujing_huang",
                                      m_laserOwner->GetNode()->Parent());
    if (m_firealert) m_firealert->SetActive(false);
}

// The gun's node is made once and initialised again on each call, which also leaves it hidden.
void EnemyModel::initShrapnelGun() {
    if (!m_rhand) return;
    if (!m_shrapnelGun) m_shrapnelGun = Node::Create("ShrapnelGun", m_rhand->GetNode())->Add<ShrapnelGun>();
    m_shrapnelGun->GetNode()->SetActive(false);
    m_shrapnelGun->Init();
}

// ---- Once per life

void EnemyModel::SetData(const std::string& id) {
    // Must come before anything is reset. It cancels the pending Disappear of the last death,
    // which would otherwise park the unit in the middle of its new life, and its Stop still needs
    // the old enemy_type.
    Retire();
    m_dead = false;
    m_IsEscaped = false;
    m_enemyState = E_ENEMY_STATE::Normal;
    m_nextTarget = engine::kZero;

    enemy_ID = id;
    // Goes ahead of the steps below: they read item_power, drop_ID, enemy_type and m_weaponData
    // from it.
    LoadRows();
    LoadItem();
    SetDropItem();
    SetEnemyBehavior();
    CreateWeapon();
    if (enemy_type == COWBOY) SetCowBoyWeaponPos();
    if (enemy_type == UAV) ResetDroneExplosion();
    ShowNamePlate();
    if (m_shooter) m_shooter->ShowEffect(1);
    // Sent last, so that listeners on the node find the new life's data complete.
    EventBus::SendTo(GetNode(), EventName::RESURGENCE);
}

void EnemyModel::LoadRows() {
    const CSVReader& units = enemy::Instance();
    enemy_model = units.getById(enemy_ID, "enemy_model");
    enemy_type = units.getIntById(enemy_ID, "enemy_type");
    enemy_name = units.getById(enemy_ID, "enemy_name");
    enemy_LV = units.getById(enemy_ID, "enemy_LV");
    // Starts at full HP. The field is written directly, so no CHANGEENEMYHP goes out.
    enemy_CurrentHp = enemy_HP = units.getFloatById(enemy_ID, "enemy_HP");
    enemy_def = units.getFloatById(enemy_ID, "enemy_def");
    enemy_speed = units.getFloatById(enemy_ID, "enemy_speed");
    enemy_atk = units.getFloatById(enemy_ID, "enemy_atk");
    enemyAI_ID = units.getById(enemy_ID, "enemyAI_ID");
    wpn_all_ID = units.getById(enemy_ID, "wpn_all_ID");
    item_power = units.getFloatById(enemy_ID, "item_power");
    drop_ID = units.getById(enemy_ID, "drop_ID");

    // These look up the row enemyAI_ID, so they have to follow its loading above.
    gap_lowerlimit = GetAiFloatValue("gap_lowerlimit");
    gap_upperlimit = GetAiFloatValue("gap_upperlimit");
    aim_crouch = GetAiFloatValue("aim_crouch");
    shot_crouch = GetAiFloatValue("shot_crouch");
    atk_distance = GetAiFloatValue("atk_distance");

    // One row serves all units; the getters multiply it by the unit's own defence. With enemy_def
    // 20 and def_head 0.5, the head defends with 10.
    def_head = defense::Instance().getFloatById("1", "def_head");
    def_body = defense::Instance().getFloatById("1", "def_body");
    def_limbs = defense::Instance().getFloatById("1", "def_limbs");

    // Emptied first, because CreateLaser may have overwritten the gun type in the last life.
    m_weaponData = {};
    m_weaponData.LoadDataById(wpn_all_ID);
}

void EnemyModel::LoadItem() {
    // A new record: a grenade of the last life may still hold the old one.
    m_itemData = std::make_shared<ItemUseData>();
    m_itemData->LoadDataById(enemy::Instance().getById(enemy_ID, "item_ID"));
    // Scaling a freshly loaded record keeps the factor from piling up: damage 50 with item_power 2
    // gives 100 in every life.
    m_itemData->Item_damage_lower *= item_power;
    m_itemData->Item_damage_upper *= item_power;
}

// Draws one option of the drop row by weight. The value set first, with a count of 0, stands when
// nothing is drawn.
void EnemyModel::SetDropItem() {
    constexpr int kMostOptions = 10;
    m_eDropItem = {drop_ID == "-1" ? GameDefine::GOLD_ID : 0, 0};

    const CSVReader& drops = drop::Instance();
    std::vector<float> runningSums;
    // Options end at the first weight of -1. Weights 50, 30 and 20 give the sums 50, 80 and 100.
    for (int option = 1; option <= kMostOptions; ++option) {
        const float weight = drops.getFloatById(drop_ID, "drop_weight" + std::to_string(option));
        if (weight == -1) break;
        runningSums.push_back(weight + (runningSums.empty() ? 0 : runningSums.back()));
    }
    if (runningSums.empty()) return;

    // Takes the first sum above the draw. With those sums, a random 0.6 makes 60, the first sum
    // above it is 80, and option 2 is chosen. An option of weight 0 adds nothing to the sum and
    // cannot be drawn.
    const auto drawn = std::ranges::upper_bound(runningSums, engine::Random::Range(0.f, 1.f) * runningSums.back());
    // A draw equal to the whole total has no sum above it, so the default stays.
    if (drawn == runningSums.end()) return;
    const std::string option = std::to_string(drawn - runningSums.begin() + 1);
    m_eDropItem = {drops.getIntById(drop_ID, "drop_ID" + option),
                   std::max(drops.getIntById(drop_ID, "drop_nub" + option), 0)};
}

void EnemyModel::SetEnemyBehavior() {
    m_behaviorTree->SetAsset(AIBehaviorTreeCache::Instance().Get(enemy_type));
}

void EnemyModel::CreateWeapon() {
    if (!m_rhand) return;
    CreateWeaponModel();
    CreateLaser();
    // Follows CreateLaser, which may have changed wpn_type.
    if (m_shooter) m_shooter->SetWeaponData(*this);
    if (m_rpgGun) m_rpgGun->GetNode()->SetActive(enemy_type == RPG || enemy_type == COWBOY);
}

void EnemyModel::CreateWeaponModel() {
    // The exchange stores the new name and returns the old one. When they match, the gun already
    // in hand is kept; otherwise the old one goes, even if the new name means no gun.
    if (std::exchange(m_weaponModel, m_weaponData.wpn_model) == m_weaponData.wpn_model) return;
    if (m_weapon) m_weapon->DestroyNow();
    if (m_weaponModel.empty() || m_weaponModel == "-1") return;

    m_weapon = engine::Instantiate(engine::Template::Load("items/" + m_weaponModel), m_rhand->GetNode());
    if (!m_weapon) {
        Logger::LogError("Resources Can not find items/" + m_weaponModel);
    } else if (enemy_type == UAV || enemy_type == COWBOY) {
        m_weapon->SetActive(false);
    }
}

void EnemyModel::CreateLaser() {
    // Set before the comparison, so that two lives as a sniper both compare as 2 and keep the same
    // laser. m_laserType starts at 0, so a gun type of 0 makes no laser on a new model.
    if (enemy_type == SNIPE || enemy_type == RPG) m_weaponData.wpn_type = kSteadyLaser;
    if (!m_laserOwner || std::exchange(m_laserType, m_weaponData.wpn_type) == m_weaponData.wpn_type) return;

    // The loop relies on DestroyNow detaching the child at once; with a deferred removal, the
    // count would never reach 0.
    Node* holder = m_laserOwner->GetNode();
    while (holder->ChildCount() > 0) holder->Child(0)->DestroyNow();
    m_weaponData.CreateLaser(GetNode(), holder);
    m_laserOwner->SetLaserScope();
}

void EnemyModel::SetCowBoyWeaponPos() {
    if (m_laserOwner) m_laserOwner->GetNode()->Parent()->SetLocalPose({0, -1.11f, 0.81f}, engine::Euler(47.2f, 0, 0));
}

// ExplodeDrone leaves the effect loose in the world, so each life as a drone hangs it back on the
// hit point, hidden, with its offset and scale reset.
void EnemyModel::ResetDroneExplosion() {
    if (!m_ef_expolsion)
        m_ef_expolsion = engine::InstantiateInactive(engine::Template::Load("effect/ef_m009_uav_idle"));
    if (!m_ef_expolsion) return;
    m_ef_expolsion->SetActive(false);
    m_ef_expolsion->SetParent(m_hitPoint->GetNode());
    m_ef_expolsion->SetLocalPosition(engine::kZero);
    m_ef_expolsion->SetLocalScale(engine::kOne);
}

void EnemyModel::ShowNamePlate() {
    if (!m_namep) return;
    m_namep->SetActive(true);
    EventBus::SendTo(m_namep, EventName::ENEMY_NAME_CREATE, this);
}

// ---- In battle

void EnemyModel::SetEnemy_CurrentHp(float hp) {
    // The new HP travels as the argument, while the field still holds the old value. Going from 30
    // to 30 is silent; 30 to 0 and then 0 to 0 are both announced.
    if (enemy_CurrentHp == 0 || enemy_CurrentHp != hp) EventBus::SendTo(GetNode(), EventName::CHANGEENEMYHP, hp);
    enemy_CurrentHp = hp;
}

bool EnemyModel::IsBoss() const {
    return enemy_type == KINGSHIELD || enemy_type == COWBOY || enemy_type == BOSSSHOOTER || enemy_type == ZOMBIE_BOSS1;
}

bool EnemyModel::IsCivilian() const {
    return enemy_type == PEOPLE || enemy_type == FLEEPEOPLE || enemy_type == SURRENDERPEOPLE;
}

void EnemyModel::Attack() {
    if (m_shooter) m_shooter->Fire();
}

// RPG and UAV sound the siren and send RPGALERT, COWBOY only sends it, and SNIPE and BOSSSHOOTER
// just show their effect. HideMarks switches the effect off again.
void EnemyModel::PlayAlert() {
    const bool siren = enemy_type == RPG || enemy_type == UAV;
    if (siren) AudioMusicManager::Play3DEffectByID("fight_rpg_waring", m_Audio);
    if (siren || enemy_type == COWBOY) EventBus::Send(EventName::RPGALERT);
    if (!m_firealert) return;
    m_firealert->SetActive(true);
    if (auto* particles = m_firealert->GetInChildren<engine::ParticleEmitter>()) particles->Play();
}

void EnemyModel::EscapeSucess() {
    if (!std::exchange(m_IsEscaped, true)) EventBus::Send(EventName::GAMEFAIL_MODE, this);
}

void EnemyModel::Stop() {
    // A drone keeps its navigation agent. A bomb zombie returns before m_loaded is cleared, so it
    // still counts as active.
    if (m_navMeshAgent && enemy_type != UAV) m_navMeshAgent->SetEnabled(false);
    if (enemy_type == ZOMBIE_BOMB) return;
    m_animator->SetEnabled(false);
    m_loaded = false;
}

void EnemyModel::ActiveEffect(bool on) {
    for (const InviccibleEffect* effect : GetNode()->GetAllInChildren<InviccibleEffect>())
        effect->GetNode()->SetActive(on);
}

void EnemyModel::HitEffect(Node* part) {
    const char* key = enemy_type == UAV ? ResoucesLoading::EF_UAVHURT : ResoucesLoading::EF_DIREN;
    if (Node* effect = ResoucesLoading::Instance().Instantiate(key, part->Position(), part->Rotation())) {
        // Parented to the struck part, so that it moves with the body.
        effect->SetParent(part);
        DecalManager::Instance().AddEffect(effect);
    }
    if (auto* renderer = part->Get<engine::Renderer>()) renderer->SetEnabled(false);
}

float EnemyModel::GetAiFloatValue(std::string_view key) const {
    return enemyAI::Instance().getFloatById(enemyAI_ID, key);
}

const std::string& EnemyModel::GetAiStrValue(std::string_view key) const {
    return enemyAI::Instance().getById(enemyAI_ID, key);
}

int EnemyModel::GetItemValue() const {
    return enemy::Instance().getIntById(enemy_ID, "item_ID");
}

float EnemyModel::GetSkillFloatValue(std::string_view id, std::string_view param) const {
    const float value = boss_skill::Instance().getFloatById(id, param);
    // Tables answer -1 for a missing cell, so a real -1 in the table would read as 0 too.
    // GetAiFloatValue passes -1 through unchanged.
    return value == -1 ? 0 : value;
}

}  // namespace game
