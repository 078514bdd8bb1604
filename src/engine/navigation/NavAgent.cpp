#include "engine/navigation/NavAgent.h"

#include <limits>

#include "engine/navigation/NavSurface.h"
#include "engine/navigation/Route.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/RunningList.h"

namespace engine {
namespace {

constexpr float kArrived = 0.02f;       // Metres.
constexpr float kElbowRoom = 0.4f;      // Metres between two agents, beyond their radii.
constexpr float kLookAhead = 1.5f;      // Metres.
constexpr float kMaxSidestep = 0.8f;    // As a share of the forward pace, so that it always makes headway.
constexpr float kStraightApproach = 1;  // Metres before a corner or the end within which sidestepping fades out.
constexpr float kSameFloor = 1.5f;      // Metres.
constexpr float kGlidePace = 2;         // Times its speed, and metres per second at the least.

RunningList<NavAgent> agents;

Vec3 Flat(const Vec3& vector) {
    return {vector.x, 0, vector.z};
}

}  // namespace

NavAgent::NavAgent() = default;
NavAgent::~NavAgent() = default;

void NavAgent::Describe(ComponentType<NavAgent>& type) {
    type.Field("speed", &NavAgent::m_speed);
    type.Field("acceleration", &NavAgent::m_acceleration);
    type.Field("turnSpeed", &NavAgent::m_turnSpeed);
    type.Field("turnsNode", &NavAgent::m_turnsNode);
    type.Field("radius", &NavAgent::m_radius);
    type.Field("height", &NavAgent::m_height);
    type.Field("stopDistance", &NavAgent::m_stopDistance);
}

void NavAgent::AdvanceAll(float gameSeconds) {
    agents.ForEach("NavAgent", [=](NavAgent& agent) { agent.Advance(gameSeconds); });
}

void NavAgent::OnEnable() {
    agents.Add(this);
    m_position = GetNode()->Position();
}

void NavAgent::OnDisable() {
    agents.Remove(this);
    Stop();
}

void NavAgent::SetDestination(const Vec3& point) {
    if (!IsRunning() || m_destination == point) return;
    m_destination = point;
    m_pending = true;
}

void NavAgent::Stop() {
    m_destination.reset();
    m_pending = false;
    m_route.reset();
    m_velocity = kZero;
}

bool NavAgent::IsPathComplete() const {
    return !m_destination || (!m_pending && m_route && m_route->IsComplete());
}

float NavAgent::RemainingDistance() const {
    if (!m_destination) return 0;
    return m_pending || !m_route ? std::numeric_limits<float>::infinity() : m_route->Remaining();
}

Vec3 NavAgent::NextPosition() const {
    return GetNode()->Position();
}

void NavAgent::Advance(float seconds) {
    const Vec3 position = GetNode()->Position();
    const bool wasMoved = Distance(std::exchange(m_position, position), position) > kArrived;
    if (m_destination && (m_pending || wasMoved)) Plan();
    if (m_route && seconds > 0) Walk(seconds);
}

void NavAgent::Plan() {
    m_pending = false;
    std::shared_ptr<const NavMesh> mesh = NavSurface::CurrentMesh();
    m_route = mesh ? Route::Plan(std::move(mesh), m_position - kUp * m_height, *m_destination) : nullptr;
    if (!m_route) m_velocity = kZero;
}

void NavAgent::Walk(float seconds) {
    const float left = m_route->Remaining() - m_stopDistance;
    if (left > kArrived / 2) {
        const Vec3 toCorner = Flat(m_route->NextCorner() - m_route->Position());
        const Vec3 heading = Normalized(toCorner);
        const Vec3 direction = Normalized(heading + Sidestep(heading) * Clamp01(Length(toCorner) / kStraightApproach));
        const float brakingSpeed = std::sqrt(2 * m_acceleration * left);
        // Only the pace has inertia: swinging wide of a corner would walk into walls.
        const float pace = std::min(MoveTowards(Length(m_velocity), m_speed, m_acceleration * seconds), brakingSpeed);
        m_velocity = direction * pace;
        m_route->Move(direction * std::min(pace * seconds, left));
        if (m_turnsNode && pace > 0) Face(direction, seconds);
    } else {
        m_velocity = kZero;
    }
    // A node that was put beside the mesh glides onto it, where a jump would show.
    const Vec3 onMesh = m_route->Position() + kUp * m_height;
    if (Near(onMesh, m_position)) return;
    m_position = MoveTowards(m_position, onMesh, kGlidePace * std::max(m_speed, 1.0f) * seconds);
    GetNode()->SetPosition(m_position);
}

/// A push to one side, away from the agents ahead.
Vec3 NavAgent::Sidestep(const Vec3& heading) const {
    const Vec3 right{heading.z, 0, -heading.x};
    float push = 0;
    for (const NavAgent* other : agents.Items()) {
        const Vec3 offset = other->m_position - m_position;
        const float ahead = glm::dot(offset, heading);
        const float aside = glm::dot(offset, right);
        const float room = m_radius + other->m_radius + kElbowRoom;
        if (other == this || ahead < -room / 2 || ahead > kLookAhead || std::abs(aside) >= room ||
            std::abs(offset.y) > kSameFloor) {
            continue;
        }
        // Two on the very same line must not both choose the same way: oncoming ones keep right, others go by age.
        const bool oncoming = glm::dot(other->m_velocity, heading) < 0;
        const bool goRight = std::abs(aside) > kArrived ? aside < 0 : oncoming || Id() < other->Id();
        push += (goRight ? 1 : -1) * (1 - std::abs(aside) / room);
    }
    return right * std::clamp(push, -kMaxSidestep, kMaxSidestep);
}

void NavAgent::Face(const Vec3& heading, float seconds) {
    Node* node = GetNode();
    node->SetRotation(RotateTowards(node->Rotation(), LookRotation(heading), m_turnSpeed * seconds));
}

}  // namespace engine
