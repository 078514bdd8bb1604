/*
 * Builds the ordered list of standing places for a level and walks the role's position along it.
 * `AddSceneCovers` matches the level's tags against an index of the barriers and fills
 * `m_endPosList`; the list must be filled before `getNextItem` or `getCurItem` is called, as both
 * throw on an empty one. `curIndex` and `runDir` then hold where the walk stands and which way it
 * goes.
 */
#include "game/player/role/CoversManager.h"

#include <algorithm>

#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"
#include "game/core/EventName.h"
#include "game/core/Logger.h"
#include "game/data/CSVReader.h"
#include "game/enemy/EnemyBornManager.h"
#include "game/enemy/SceneCover.h"

namespace game {

using namespace engine;

namespace {
constexpr float kStandOff = 0.75f;  ///< Times the cover's z scale.
}

void CoversManager::Describe(ComponentType<CoversManager>& type) {
    type.Field("m_RoleID", &CoversManager::m_RoleID);
}

void CoversManager::OnCreate() {
    m_instance = this;
}

void CoversManager::IndexBarriers() {
    const Node* barrier = Scene::Find("barrier");
    if (!barrier) return;
    for (SceneCover* cover : barrier->GetAllInChildren<SceneCover>(Search::IncludeInactive)) {
        // `emplace` keeps the first cover of a repeated tag.
        m_barriers.emplace(std::to_string(cover->m_tag), cover->GetNode());
    }
}

void CoversManager::AddSceneCovers() {
    if (m_barriers.empty()) IndexBarriers();
    m_endPosList.clear();
    for (const auto& [tag, cover] : m_barriers) cover->SetActive(false);

    const EnemyBornManager& spawner = *EnemyBornManager::Instance();
    for (const std::string& tag : spawner.GetLevelData().getArrayById(spawner.GetLevelId(), "player_move_point")) {
        const auto found = m_barriers.find(tag);
        if (found == m_barriers.end()) {
            Logger::LogError("level " + spawner.GetLevelId() + " names the missing cover " + tag);
            continue;
        }
        // The current count serves as the index, so a skipped tag leaves no gap.
        AddSceneCover(GetPosListCount(), found->second);
        found->second->SetActive(true);
    }

    if (m_endPosList.empty()) {
        Logger::LogError("level " + spawner.GetLevelId() + " has no cover for the player");
        Node* standIn = Node::Create("no cover");
        // Turned to face back and set 0.75 m ahead, so with a z scale of 1 the standing place
        // comes out at this node's own position.
        standIn->SetLocalPose(GetNode()->Position() + kForward * kStandOff, Euler(0, 180, 0));
        AddSceneCover(0, standIn);
    }
}

void CoversManager::AddSceneCover(int index, Node* cover) {
    Vec3 position = cover->Position() + cover->Forward() * cover->LocalScale().z * kStandOff;
    position.y = GetNode()->Position().y;
    AddByTag({.index = index, .targetPosition = position, .targetTransform = cover});
}

void CoversManager::AddByTag(const CoverPointEntry& entry) {
    const auto place = std::ranges::lower_bound(m_endPosList, entry.index, {}, &CoverPointEntry::index);
    if (place == m_endPosList.end() || place->index != entry.index) m_endPosList.insert(place, entry);
}

const CoversManager::CoverPointEntry& CoversManager::getNextItem(int dir, int index) {
    const int last = GetPosListCount() - 1;
    const int step = dir == 1 ? 1 : -1;
    // With three places, `getNextItem(1, 2)` finds 3 > 2, turns back, sets `runDir` to -1 and ends
    // at place 1.
    const bool turnsBack = step > 0 ? index + 1 > last : index - 1 < 0;
    runDir = turnsBack ? -dir : dir;
    // With a single cover there is nowhere to turn back to.
    curIndex = std::max(0, std::min(turnsBack ? index - step : index + step, last));
    return getCurItem();
}

void CoversManager::SetRunDir(int dir) {
    // Unlike the turn in `getNextItem`, this one is announced.
    runDir = dir;
    EventBus::Send(EventName::ROLEACTIONDIR, static_cast<float>(dir), m_RoleID);
}

}  // namespace game
