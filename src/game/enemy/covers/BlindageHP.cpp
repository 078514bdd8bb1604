/*
 * Sets the health of a cover's pieces at each NEWLEVEL event, from the level's row when the parent
 * node marks the side, and restores them all.
 */
#include "game/enemy/covers/BlindageHP.h"

#include "engine/scene/ComponentType.h"
#include "game/core/EventName.h"
#include "game/data/CSVReader.h"
#include "game/enemy/EnemyBornManager.h"
#include "game/enemy/covers/BlindageDamage.h"

namespace game {

void BlindageHP::Describe(engine::ComponentType<BlindageHP>& type) {
    type.Field("m_maxHp", &BlindageHP::m_maxHp);
}

void BlindageHP::OnCreate() {
    Listen(EventName::NEWLEVEL, &BlindageHP::ResetBlidage);
}

void BlindageHP::ResetBlidage() {
    const EnemyBornManager* spawner = EnemyBornManager::Instance();
    const std::string side = GetNode()->Parent() ? GetNode()->Parent()->Name() : "";
    // Under another parent, or with no spawner, m_maxHp keeps its value and the pieces are still
    // restored.
    if (spawner && (side == "barrier" || side == "blindage")) {
        const char* column = side == "barrier" ? "player_blindageHP" : "enemy_blindageHP";
        m_maxHp = spawner->GetLevelData().getFloatById(spawner->GetLevelId(), column);
    }
    // Broken pieces are inactive, so a search that skipped them would leave the holes in the
    // cover.
    for (auto* piece : GetNode()->GetAllInChildren<BlindageDamage>(engine::Search::IncludeInactive))
        piece->Restore(m_maxHp);
}

}  // namespace game
