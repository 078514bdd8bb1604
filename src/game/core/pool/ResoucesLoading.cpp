/*
 * Keeps battle objects ready for reuse. OnCreate loads the templates listed in a table into an
 * object pool and then builds a first stock of enemies in m_modelCache. Most objects go out
 * through Instantiate and come back to the pool through Remove. Enemies go out through
 * GetAndSetEnemy, which tries the cache before it spawns a new one, and come back to the cache
 * while the pool still counts them as spawned.
 */
#include "game/core/pool/ResoucesLoading.h"

#include <algorithm>
#include <map>

#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"
#include "game/core/Logger.h"
#include "game/core/pool/TemplateCache.h"
#include "game/data/Tables.h"
#include "game/enemy/AnimatorCommon.h"
#include "game/enemy/EnemyModel.h"
#include "game/enemy/ai/AIBehaviorTreeCache.h"

namespace game {
namespace {

// Far out of sight and out of the way of the battle's rays.
const engine::Vec3 kNewEnemyParking{-255};
const engine::Vec3 kReturnedParking{-500};

}  // namespace

ResoucesLoading& ResoucesLoading::Instance() {
    // OnCreate sets the instance, not this function, so the return below relies on Add having run
    // OnCreate.
    if (!instance) {
        engine::Node* root = engine::Node::Create("ResoucesLoading");
        root->KeepAcrossScenes();
        root->Add<ResoucesLoading>();
    }
    return *instance;
}

void ResoucesLoading::OnCreate() {
    instance = this;
    m_pool.emplace(GetNode());
    AnimatorCommon::Instance().Init();
    AIBehaviorTreeCache::Instance().Init();
    // The order matters: CreateEnemy, called while the model cache fills, spawns from the pool and
    // asks AnimatorCommon for a controller, so both must be ready first.
    FillPool();
    FillModelCache();
}

void ResoucesLoading::FillPool() {
    const CSVReader config("PREFEB_CONFIG");
    TemplateCache& templates = TemplateCache::Instance();
    for (int row = 0; row < config.num(); ++row) {
        const std::string& key = config.get(row, "name");
        templates.CreateOne(config.get(row, "path") + key, key);
        // A template that failed to load is kept as null under its key; its row is skipped here,
        // so the pool gets no entry for it.
        if (const engine::Template* source = templates.Get(key)) m_pool->Add(key, source, config.getInt(row, "count"));
    }
}

void ResoucesLoading::FillModelCache() {
    const CSVReader& preloaded = enemy_endless::Instance();
    for (int row = 0; row < preloaded.num(); ++row) {
        const std::string& id = preloaded.get(row, "enemy_ID");
        for (int left = preloaded.getIntById(id, "enemy_nub"); left > 0; --left) AddModelCache(CreateEnemy(id));
    }
}

engine::Node* ResoucesLoading::Instantiate(std::string_view key, const engine::Vec3& position,
                                           const engine::Quat& rotation) {
    return m_pool->Spawn(key, position, rotation);
}

void ResoucesLoading::Remove(engine::Node* node) {
    if (!node || !m_pool->IsSpawned(node)) return;
    node->SetPosition(kReturnedParking);
    if (EnemyModel* model = node->Get<EnemyModel>()) {
        node->SetName("enemy" + std::to_string(model->enemy_type));
        node->SetActive(false);
        RestParent(node);
        AddModelCache(model);
    } else {
        m_pool->Despawn(node);
    }
}

void ResoucesLoading::RemoveAllDespawn() {
    for (const engine::Handle<engine::Node>& node : m_pool->Spawned()) {
        // A spawned node may have been destroyed instead of returned, as ReleaseSpareEnemies does
        // with enemies, hence the test of the handle.
        if (node && !node->Get<EnemyModel>()) m_pool->Despawn(node);
    }
}

void ResoucesLoading::RestParent(engine::Node* node) {
    if (node) node->SetParent(GetNode());
}

EnemyModel* ResoucesLoading::GetAndSetEnemy(const std::string& id) {
    const int type = enemy::Instance().getIntById(id, "enemy_type");
    const std::string& modelName = enemy::Instance().getById(id, "enemy_model");
    if (type == -1) {
        Logger::LogError("can not find enemy enmey_ID=" + id);
        return nullptr;
    }

    // Handles of destroyed enemies must go first, because the search below reads through every
    // entry it visits.
    std::erase_if(m_modelCache, [](const engine::Handle<EnemyModel>& cached) { return !cached; });
    const auto match = std::ranges::find_if(m_modelCache, [&](const EnemyModel* cached) {
        // CreateEnemy picks the template by model and the animator controller by type, so a
        // waiting enemy can stand in only if both agree.
        return cached->enemy_type == type && cached->enemy_model == modelName;
    });
    if (match == m_modelCache.end()) return CreateEnemy(id);

    EnemyModel* model = *match;
    // Taken out of the cache before it is handed over, so that the next call cannot give the same
    // enemy to a second user.
    m_modelCache.erase(match);
    model->GetNode()->SetActive(true);
    model->SetData(id);
    return model;
}

EnemyModel* ResoucesLoading::CreateEnemy(const std::string& id) {
    const std::string& modelName = enemy::Instance().getById(id, "enemy_model");
    if (modelName == "-1") {
        Logger::LogError("can not find enemy enmey_ID=" + id);
        return nullptr;
    }
    engine::Node* node = Instantiate("enemy" + modelName, kNewEnemyParking);
    if (!node) return nullptr;

    EnemyModel* model = node->Require<EnemyModel>();
    model->CreateEnemy(id);
    if (engine::Animator* animator = model->m_animator) {
        animator->SetController(AnimatorCommon::Instance().GetAnimator(model->enemy_type));
        animator->SetEnabled(false);
        animator->GetNode()->SetActive(false);
    }
    return model;
}

void ResoucesLoading::AddModelCache(EnemyModel* model) {
    const auto isModel = [model](const EnemyModel* cached) { return cached == model; };
    // Ignores null, which CreateEnemy returns on failure, and an enemy that already waits. The
    // second case arises when Remove is called twice, since a cached enemy still counts as
    // spawned.
    if (model && std::ranges::none_of(m_modelCache, isModel)) m_modelCache.emplace_back(model);
}

void ResoucesLoading::ReleaseSpareEnemies() {
    constexpr int kSparesPerModel = 1;
    if (!instance) return;
    std::map<std::string, int> placesByModel;
    const CSVReader& preloaded = enemy_endless::Instance();
    for (int row = 0; row < preloaded.num(); ++row) {
        const std::string& id = preloaded.get(row, "enemy_ID");
        placesByModel[enemy::Instance().getById(id, "enemy_model")] += preloaded.getIntById(id, "enemy_nub");
    }
    for (const engine::Handle<EnemyModel>& cached : instance->m_modelCache) {
        // Each waiting enemy uses up one place of its model. With 3 places and 6 waiting, the
        // count runs 2, 1, 0, -1, -2, -3; the last two fall below -1 and are destroyed, which
        // leaves 4. A model without places keeps one. The dead handles stay in the list until
        // GetAndSetEnemy drops them.
        if (cached && --placesByModel[cached->enemy_model] < -kSparesPerModel) cached->GetNode()->Destroy();
    }
}

}  // namespace game
