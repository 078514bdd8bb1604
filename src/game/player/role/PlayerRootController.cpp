/*
 * Moves, turns and sways the root node, each on its own clock. Every frame the agent is sent to
 * PlayerData's target position, and the arrival that ends a run is reported once. Fixed steps
 * carry out the turn towards the battleground's centre, during which the input mask set by
 * EventRotateToCenter holds. The sway is a routine, started when the scope goes up.
 */
#include "game/player/role/PlayerRootController.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Node.h"
#include "game/core/EventName.h"
#include "game/core/Logger.h"
#include "game/player/BattleInput.h"
#include "game/player/camera/Angles.h"
#include "game/player/camera/CameraRootController.h"
#include "game/player/guns/HeroWeaponData.h"
#include "game/player/role/PlayerData.h"
#include "game/profile/PlayerDataManager.h"

namespace game {

using namespace engine;

namespace {

constexpr int kStillFramesToArrive = 5;
constexpr float kArrivalDistance = 0.5f;
constexpr float kTurnRate = 5;
constexpr float kSwaySeconds = 2;

}  // namespace

float PlayerRootController::limitValue(float value, float upper, float lower) {
    return value > upper ? upper : std::max(value, lower);
}

void PlayerRootController::OnCreate() {
    agent = GetNode()->Require<NavAgent>();
    agent->SetTurnsNode(false);
    Listen(EventName::SNIPERAIM, &PlayerRootController::EventSniperAim);
    Listen(EventName::AGENTMOVE, &PlayerRootController::EventRun);
    Listen(EventName::ROTATETOCENTER, &PlayerRootController::EventRotateToCenter);
}

void PlayerRootController::OnFirstFrame() {
    // RoleController begins to answer this question in its OnCreate, so it is asked no earlier
    // than the first frame.
    m_playerdata = EventBus::Ask(EventName::GETPLAYERDATA);
}

void PlayerRootController::OnFrame() {
    if (PlayerDataManager::GetInstance().m_IsGameOver) return agent->Stop();
    if (!m_playerdata) return Logger::LogError("playerdata is null");

    agent->SetDestination(m_playerdata->m_TargetPos);
    if (m_beginMove && HasArrived()) {
        m_beginMove = false;
        EventBus::Send(EventName::REACHTARGET);
        return;
    }
    m_curposition = agent->NextPosition();
}

// Still frames add up over a run and moving does not reset them, so the sixth at the earliest can
// count as arrival, once the path is complete and at most 0.5 remains.
bool PlayerRootController::HasArrived() {
    if (!Near(agent->NextPosition(), m_curposition)) return false;
    return ++m_equCount > kStillFramesToArrive && agent->IsPathComplete() &&
           agent->RemainingDistance() <= kArrivalDistance;
}

void PlayerRootController::EventRun() {
    m_equCount = 0;
    m_beginMove = true;
}

void PlayerRootController::EventRotateToCenter(int tag) {
    if (tag == kTurnRoleOnly) return;
    m_RotateTag = tag;
    Node* centre = EventBus::Ask(EventName::BATTLEGROUNDCENTER);
    if (!centre) return;

    const Vec3 position = GetNode()->Position();
    // The centre node itself is moved to the role's own height, so that the turn has no pitch.
    centre->SetPosition({centre->Position().x, position.y, centre->Position().z});
    m_targetRotation = LookRotation(centre->Position() - position);
    m_IsSmoothRotate = true;
    BattleInput::BlockForTurn(true);
}

void PlayerRootController::OnFixedStep() {
    if (!m_IsSmoothRotate) return;
    Node& root = *GetNode();
    // Each step covers a share of the angle left: a step of 0.02 s takes a tenth. The turn slows
    // as it nears its end, hence the finish below a difference of 1.
    root.SetRotation(Slerp(root.Rotation(), m_targetRotation, Time::Delta() * kTurnRate));
    if (EulerDistance(root.EulerAngles(), EulerAngles(m_targetRotation)) < 1) {
        m_IsSmoothRotate = false;
        // The turn holds the mask until it ends: with the rig's turn to the battle, when one follows, or here. Left
        // to a turn that follows, it would outlast a new level whose run to its first cover never came.
        CameraRootController* rig = EventBus::Ask(EventName::GETCAMARE);
        if (rig && m_RotateTag == kTurnThenAim) {
            rig->RotateToCenter();
        } else {
            BattleInput::BlockForTurn(false);
        }
    }
    BattleInput::AllowLooking(false);
}

void PlayerRootController::EventSniperAim(bool aiming) {
    m_playerdata = EventBus::Ask(EventName::GETPLAYERDATA);
    m_IsShakeSnip = aiming;
    if (!aiming) return;
    m_SniperShake = m_playerdata->WeaponData()->stability_angle;
    // The scope is reported again after every shot, which must not add a second sway to the first.
    if (!m_isSwaying) StartRoutine(Sway());
}

// The flag is read only between rounds of two seconds, so a closed scope lets the current round
// run out, and one reopened meanwhile continues the same sway.
Routine PlayerRootController::Sway() {
    m_isSwaying = true;
    while (m_IsShakeSnip) {
        const float pitch = Random::Range(-m_SniperShake, m_SniperShake);
        const float yaw = Random::Range(-m_SniperShake, m_SniperShake);
        for (float left = kSwaySeconds; left > 0; left -= Time::Delta()) {
            co_await NextFrame{};
            // A frame of 0.02 s turns the node by a hundredth of the drawn angles, so the round as
            // a whole adds up to about the full draw.
            const float share = Time::Delta() / kSwaySeconds;
            GetNode()->Rotate(Euler(pitch * share, yaw * share, 0));
        }
    }
    m_isSwaying = false;
}

}  // namespace game
