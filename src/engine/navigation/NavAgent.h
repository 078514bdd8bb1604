#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <optional>

#include "engine/scene/Component.h"

namespace engine {

class Route;

/// Walks its node over the scene's navigation mesh. It stops exactly on its destination, steps round other agents
/// but is never blocked by them, and takes up any position that other code gives its node.
/// Switching it off drops its destination.
class NavAgent : public Component {
public:
    NavAgent();
    ~NavAgent() override;
    static void Describe(ComponentType<NavAgent>& type);
    /// The frame loop's call: moves every enabled agent.
    static void AdvanceAll(float gameSeconds);

    /// Heads for the walkable point nearest to `point`. The path is pending until agents next move; repeating the
    /// present destination changes nothing. Ignored while switched off.
    void SetDestination(const glm::vec3& point);
    /// Halts at once and drops the destination.
    void Stop();

    bool IsPathPending() const { return m_pending; }
    /// False while pending, and when the path only leads as near as it can get. True with no destination.
    bool IsPathComplete() const;
    /// Metres along the path: infinite while pending or off the mesh, 0 with no destination.
    float RemainingDistance() const;
    /// Where it has walked to; the same as its node's position.
    glm::vec3 NextPosition() const;

    void SetSpeed(float speed) { m_speed = speed; }
    void SetRadius(float radius) { m_radius = radius; }
    /// Whether it turns its node to face the way it walks.
    void SetTurnsNode(bool turns) { m_turnsNode = turns; }

private:
    void OnEnable() override;
    void OnDisable() override;

    void Advance(float seconds);
    void Plan();
    void Walk(float seconds);
    glm::vec3 Sidestep(const glm::vec3& heading) const;
    void Face(const glm::vec3& heading, float seconds);

    float m_speed = 3.5f;       ///< Metres per second.
    float m_acceleration = 20;  ///< Metres per second squared, also for braking.
    float m_turnSpeed = 540;    ///< Degrees per second.
    float m_radius = 0.3f;      ///< The room other agents give it.
    float m_height = 0;         ///< Of its node above the ground.
    float m_stopDistance = 0;   ///< Halts this far short of the destination.
    bool m_turnsNode = true;

    std::optional<glm::vec3> m_destination;
    bool m_pending = false;
    std::unique_ptr<Route> m_route;
    glm::vec3 m_position{0};  ///< Where it last saw or put its node.
    glm::vec3 m_velocity{0};
};

}  // namespace engine
