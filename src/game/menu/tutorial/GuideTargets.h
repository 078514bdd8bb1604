#pragma once

namespace engine {
class Node;
}

/// What the numbers of the table `guide` stand for. Each search gives null when no such node is active.
namespace game::GuideTargets {

/// By the column `button`.
engine::Node* FindControl(int button);
/// By the column `camera_object`.
engine::Node* FindCloseUpSubject(int subject);

}  // namespace game::GuideTargets
