/*
 * Keeps enabled colliders in one loose list and one list for each group, so that a search can pass
 * over a whole figure.
 */
#include "engine/physics/ColliderIndex.h"

#include <algorithm>

namespace engine {

ColliderIndex& ColliderIndex::Instance() {
    static ColliderIndex index;
    return index;
}

void ColliderIndex::Add(Collider& collider) {
    ColliderGroup* group = collider.Group();
    if (!group) return m_loose.push_back(&collider);
    auto figure = std::ranges::find_if(m_figures, [group](const Figure& f) { return f.group == group; });
    if (figure == m_figures.end()) figure = m_figures.insert(figure, {group, {}});
    figure->colliders.push_back(&collider);
}

void ColliderIndex::Remove(Collider& collider) {
    if (std::erase(m_loose, &collider) > 0) return;
    // Looks through every figure instead of asking the collider for its group, which may be gone
    // by now.
    for (Figure& figure : m_figures) std::erase(figure.colliders, &collider);
    std::erase_if(m_figures, [](const Figure& figure) { return figure.colliders.empty(); });
}

}  // namespace engine
