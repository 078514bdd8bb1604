/*
 * Gives access to the list of claimed cover slots on the global blackboard, and finds or removes
 * points in such lists by equality.
 */
#include "game/enemy/ai/SharedTypes.h"

#include "engine/behaviour/Blackboard.h"

namespace game {

SharedVec3List& ClaimedSlots() {
    engine::Blackboard& globals = engine::Blackboard::Global();
    globals.Declare("m_allNextTarget", {});
    return globals.Get<SharedVec3List>("m_allNextTarget");
}

int IndexOf(const SharedVec3List& points, const engine::Vec3& point) {
    const auto match = std::ranges::find(points, point);
    return match == points.end() ? -1 : static_cast<int>(match - points.begin());
}

void RemoveOne(SharedVec3List& points, const engine::Vec3& point) {
    const auto match = std::ranges::find(points, point);
    // Removes one entry only: a point listed twice is still listed once afterwards.
    if (match != points.end()) points.erase(match);
}

}  // namespace game
