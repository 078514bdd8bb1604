/*
 * Collects the scene's marker nodes by name at creation, then picks one from the level table
 * whenever a level starts. Others get the result by asking through the `BATTLEGROUNDCENTER` event.
 */
#include "game/battle/BattleGroundCenter.h"

#include "engine/base/Strings.h"
#include "engine/scene/Scene.h"
#include "game/core/EventName.h"
#include "game/data/CSVReader.h"
#include "game/enemy/EnemyBornManager.h"

namespace game {

using namespace engine;

void BattleGroundCenter::OnCreate() {
    Answer(EventName::BATTLEGROUNDCENTER, &BattleGroundCenter::GetCenter);
    Listen(EventName::NEWLEVEL, &BattleGroundCenter::EventNextlevel);
    InitAllPoints();
}

void BattleGroundCenter::GetObjectByContainStr(std::string_view text) {
    Scene::VisitActive([&](Node& node) {
        // `emplace` keeps the first node of a name, so later duplicates are ignored.
        if (Contains(node.Name(), text)) m_pointTables.emplace(node.Name(), &node);
        return true;
    });
}

Node* BattleGroundCenter::GetCenter() {
    // Asked before any level has set a centre, it falls back on the one for level 1.
    if (!m_TargetTransform) ReloadBylevel(1);
    return m_TargetTransform;
}

void BattleGroundCenter::ReloadBylevel(float level) {
    const EnemyBornManager* spawner = EnemyBornManager::Instance();
    if (!spawner) return;
    const float number = spawner->GetLevelData().getFloatById(level, "BattleGroundCenter");
    if (number <= 0) return;

    const auto point = m_pointTables.find("CenterPoint_" + ToText(number));
    if (point != m_pointTables.end() && point->second) m_TargetTransform = point->second;
}

void BattleGroundCenter::EventNextlevel() {
    if (const EnemyBornManager* spawner = EnemyBornManager::Instance()) {
        // A level id that is not a number is looked up as level 0.
        ReloadBylevel(ParseFloat(spawner->GetLevelId()).value_or(0));
    }
    // Sent after the reload, so that a listener who asks for the centre gets the new level's.
    EventBus::Send(EventName::ROTATETOCENTER, 0);
}

}  // namespace game
