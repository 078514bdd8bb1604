/*
 * Moves or turns a node towards a target in timed steps and runs a callback when it comes close;
 * it also holds a triangle test and a grey switch for images. Begin and its callers fill one set
 * of fields, the scheduler calls PositionUpdate or RotationUpdate, and CountDown cancels the step
 * when the time is used up. As those fields are shared, starting a second move or turn takes over
 * the node and the clock of the first.
 */
#include "game/core/util/GameCommomHandle.h"

#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "engine/services/Scheduler.h"
#include "engine/ui/Image.h"

namespace game {
namespace {

constexpr const char* kPositionStep = "PositionUpdate";
constexpr const char* kRotationStep = "RotationUpdate";
constexpr float kArrivalMetres = 0.5f;
constexpr float kArrivalDegrees = 1;

}  // namespace

GameCommomHandle& GameCommomHandle::GetInstance() {
    static GameCommomHandle instance;
    return instance;
}

void GameCommomHandle::LerpPosition(engine::Node* node, engine::Vec3 target, float time, float pretime,
                                    Callback callback) {
    Begin(node, time, pretime);
    m_targetVector3 = target;
    m_CallBack = std::move(callback);
    engine::Scheduler::Every(nullptr, kPositionStep, 0, pretime, [this] { PositionUpdate(); });
}

void GameCommomHandle::LerpPosition(engine::Node* node, engine::Vec3 target, float time, float pretime,
                                    ArgCallback callback, std::any arguments) {
    Begin(node, time, pretime);
    m_targetVector3 = target;
    m_ArgCallBack = std::move(callback);
    m_Arguments = std::move(arguments);
    // Only the interval is scaled, not the countdown: at a time scale of 0.5, a pretime of 0.1
    // steps every 0.05 but still takes 0.1 off the clock, so the number of steps stays the same.
    engine::Scheduler::Every(nullptr, kPositionStep, 0, pretime * engine::Time::Scale(), [this] { PositionUpdate(); });
}

void GameCommomHandle::CancelLerpPosition() {
    engine::Scheduler::Cancel(kPositionStep);
}

void GameCommomHandle::CTLerpRotation(engine::Node* node, engine::Quat target, float time, float pretime,
                                      ArgCallback callback, std::any arguments) {
    Begin(node, time, pretime);
    m_TargetRotation = target;
    m_ArgCallBack = std::move(callback);
    m_Arguments = std::move(arguments);
    engine::Scheduler::Every(nullptr, kRotationStep, 0, pretime * engine::Time::Scale(), [this] { RotationUpdate(); });
}

void GameCommomHandle::Begin(engine::Node* node, float time, float pretime) {
    m_TargetTransform = node;
    m_TimeCount = time;
    m_PreTime = pretime;
}

void GameCommomHandle::PositionUpdate() {
    if (engine::Node* node = m_TargetTransform) {
        // The time left is also the share of the remaining way covered in this step. With time 0.5
        // and pretime 0.25, a node 8 metres away moves 4, then 1, and then the time is up.
        node->SetLocalPosition(engine::Lerp(node->LocalPosition(), m_targetVector3, m_TimeCount));
        if (engine::Distance(node->LocalPosition(), m_targetVector3) < kArrivalMetres) Arrive();
    }
    // Counted even when the node is gone, so that the step still ends by itself.
    CountDown(kPositionStep);
}

void GameCommomHandle::RotationUpdate() {
    if (engine::Node* node = m_TargetTransform) {
        node->SetLocalRotation(engine::Slerp(node->LocalRotation(), m_TargetRotation, m_TimeCount));
        if (engine::Distance(node->EulerAngles(), engine::EulerAngles(m_TargetRotation)) < kArrivalDegrees) Arrive();
    }
    CountDown(kRotationStep);
}

// A callback that takes arguments is skipped when the std::any it was started with is empty.
void GameCommomHandle::Arrive() {
    // A callback may start the next move and so replace itself: call copies.
    if (m_ArgCallBack && m_Arguments.has_value()) ArgCallback{m_ArgCallBack}(m_Arguments);
    if (m_CallBack) Callback{m_CallBack}();
}

void GameCommomHandle::CountDown(const char* stepName) {
    m_TimeCount -= m_PreTime;
    if (m_TimeCount <= 0) engine::Scheduler::Cancel(stepName);
}

// Each cross product tells on which side of an edge the point lies; one sign for all three means
// inside, whichever way round the corners are given. For (0,0), (4,0), (0,4) the point (1,1) gives
// products of size 4, 8 and 4 with one sign. A point on an edge, such as (2,0), gives a zero and
// counts as outside.
bool GameCommomHandle::CheckPointInTriangle(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b, engine::Vec2 c) {
    const float ab = CrossVector2(p - a, p - b);
    const float bc = CrossVector2(p - b, p - c);
    const float ca = CrossVector2(p - c, p - a);
    return (ab > 0 && bc > 0 && ca > 0) || (ab < 0 && bc < 0 && ca < 0);
}

void GameCommomHandle::GrayImage(engine::Image* image) {
    if (image) image->SetGrey(true);
}

}  // namespace game
