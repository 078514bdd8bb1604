/*
 * Shows and arms the turrets that the current level's row names. The first call indexes the
 * scene's turrets by tag; each call then hides and unloads all of those indexed before it brings
 * back the listed ones, so none stays up from an earlier list.
 */
#include "game/enemy/turret/CannonsManager.h"

#include "engine/scene/Scene.h"
#include "game/core/Logger.h"
#include "game/data/CSVReader.h"
#include "game/enemy/EnemyBornManager.h"
#include "game/enemy/turret/Cannon.h"

namespace game {

void CannonsManager::AddSceneCannons() {
    const engine::Node* root = engine::Scene::Find("cannons");
    const EnemyBornManager* spawner = EnemyBornManager::Instance();
    if (!root || !spawner) return;

    // Tags must be unique: emplace keeps the first turret of a tag, and a second one would be
    // neither hidden nor armed here.
    if (m_barriers.empty()) {
        for (SceneCannon* turret : root->GetAllInChildren<SceneCannon>(engine::Search::IncludeInactive)) {
            m_barriers.emplace(std::to_string(turret->m_tag), turret);
        }
    }
    for (const auto& [tag, turret] : m_barriers) {
        turret->GetNode()->SetActive(false);
        turret->GetNode()->Require<Cannon>()->SetLoaded(false);
    }

    const CSVReader& levels = spawner->GetLevelData();
    const std::vector<std::string> tags = levels.getArrayById(spawner->GetLevelId(), "cannon_points");
    // A first entry of "-1" means that the level uses no turrets, and they stay hidden.
    if (tags.empty() || tags.front() == "-1") return;
    for (const std::string& tag : tags) {
        const auto entry = m_barriers.find(tag);
        if (entry == m_barriers.end()) {
            // Skipped, not fatal (docs/decisions.md).
            Logger::LogWarning("no turret is tagged " + tag);
            continue;
        }
        engine::Node* turret = entry->second->GetNode();
        turret->SetActive(true);
        // This must come after Cannon::OnCreate, which arms the default item and would otherwise
        // replace the level's.
        turret->Require<Cannon>()->SetNewWeapon(levels.getById(spawner->GetLevelId(), "cannon_ID"));
    }
}

}  // namespace game
