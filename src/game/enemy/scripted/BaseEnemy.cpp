/*
 * Plays a scripted role's animations and, separately, offers way points. Role calls turn into
 * actions that Show looks up in m_ActionDir and fades to; RoleActbyType also remembers the action,
 * so that a repeated one doesn't restart, while reload and weapon swap go straight to Show and
 * leave the remembered action as it was. PathManager collects nodes by name on its first frame,
 * and its point queries read that list, so they depend on that frame having run.
 */
#include "game/enemy/scripted/BaseEnemy.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/base/Strings.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"

namespace game {
namespace {

constexpr int kUpperBody = 1;
constexpr float kFadeShare = 0.1f;

}  // namespace

void BaseEnemy::Describe(engine::ComponentType<BaseEnemy>& type) {
    type.Field("m_RoleID", &BaseEnemy::m_RoleID);
    type.Field("m_IsDead", &BaseEnemy::m_IsDead);
    type.Field("m_IsShoot", &BaseEnemy::m_IsShoot);
    for (const char* clipEvent :
         {"ChangeClip", "ThrowGrenades", "AniEventAimBegin", "AniEventFireBegin", "AniEventCrouchBegin",
          "AniEventReloadBegin", "AniEventRPGFireEnd", "AniEventStandEnd", "AniGrenadeAimEnd", "AniGrenadeFire",
          "AniGrenadeFireEnd", "AniEventFireEnd", "AniEventSucessEnd", "AniEventDieEnd", "AniEventSwapEnd",
          "AniEventCrouchEnd", "AniEventThrowEnd"}) {
        type.Operation(clipEvent, &BaseEnemy::Ignore);
    }
}

void BaseEnemy::OnCreate() {
    m_animator = GetNode()->Require<engine::Animator>();
}

void BaseEnemy::OnFirstFrame() {
    m_animator->SetLayerWeight(kUpperBody, 1);
}

int BaseEnemy::GetRoleState() const {
    return m_animator->GetInt(GameDefine::ActionString);
}

bool BaseEnemy::CheckIsArrived(const engine::Vec3& point) {
    const engine::Vec3 way = point - GetNode()->Position();
    // Height is ignored, and the area is a square: 0.9 off on both axes counts as arrived. The
    // flag is set here but not cleared, so once true it also answers for a later, distant point.
    if (std::abs(way.x) < 1 && std::abs(way.z) < 1) m_IsArrived = true;
    return m_IsArrived;
}

void BaseEnemy::RoleActbyType(Action action) {
    if (std::exchange(m_RoleActionType, action) != action) Show(action);
}

void BaseEnemy::RoleCrouch(bool on) {
    if (m_RoleActionType == Action::E_CrouchLeft || m_RoleActionType == Action::E_CrouchRight) return;
    if (on) {
        ActToSide(Action::E_CrouchLeft, Action::E_CrouchRight);
    } else {
        Show(Action::E_Idle);
    }
}

void BaseEnemy::RoleReload() {
    m_animator->SetLayerWeight(kUpperBody, 1);
    Show(runDir < 0 ? Action::E_ReloadRight : Action::E_ReloadLeft);
}

void BaseEnemy::RoleWalk() {
    m_animator->CrossFadeByShare("movecover", kFadeShare);
}

void BaseEnemy::RoleSwapWeapon() {
    Show(Action::E_SwapWeapon);
    CallLater("Recover", 0.15f, [this] { Show(Action::E_UpIdle); });
}

void BaseEnemy::Show(Action action) {
    const auto state = GameDefine::m_ActionDir.find(action);
    // An action without an entry leaves the current animation running.
    if (state != GameDefine::m_ActionDir.end()) m_animator->CrossFadeByShare(state->second, kFadeShare);
}

void BaseEnemy::ActToSide(Action left, Action right) {
    // Either side counts as already done, so a change of runDir doesn't flip a role that holds the
    // pose.
    if (m_RoleActionType != left && m_RoleActionType != right) RoleActbyType(runDir < 0 ? left : right);
}

std::vector<engine::Node*> PathManager::FindWayPoints() {
    std::vector<engine::Node*> found;
    engine::Scene::VisitActive([&](engine::Node& node) {
        if (engine::Contains(node.Name(), "blindage_")) found.push_back(&node);
        return true;
    });
    return found;
}

void PathManager::OnFirstFrame() {
    const std::vector<engine::Node*> found = FindWayPoints();
    m_WayPointsTr.assign(found.begin(), found.end());
}

engine::Vec3 PathManager::GetMovePoint(int index) const {
    if (m_WayPointsTr.empty()) return GetNode()->Position();
    // The clamp turns index 7 of 3 points into 2, and -1 into 0. The empty list has to be handled
    // first, because its upper bound would be -1, below the lower one, which std::clamp doesn't
    // allow.
    return m_WayPointsTr[std::clamp(index, 0, static_cast<int>(m_WayPointsTr.size()) - 1)]->Position();
}

std::vector<engine::Vec3> PathManager::GetPathPoints() const {
    std::vector<engine::Vec3> points;
    for (const engine::Node* point : m_WayPointsTr) points.push_back(point->Position());
    return points;
}

}  // namespace game
