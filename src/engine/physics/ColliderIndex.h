#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"

namespace engine {

/// Every enabled collider. It keeps no tree of bounds, which any node could silently put out of date: a search tests
/// the few hundred loose colliders directly, and a figure's only if it comes near the figure.
class ColliderIndex {
public:
    static ColliderIndex& Instance();

    void Add(Collider& collider);
    void Remove(Collider& collider);

    /// The colliders in no group.
    const std::vector<Collider*>& Loose() const { return m_loose; }

    /// Calls `visit(Collider&)` for each collider on those layers whose bounds pass `meets(const Aabb&)`.
    template <class Meets, class Visit>
    void Search(std::uint32_t layers, Meets meets, Visit visit) const {
        const auto search = [&](const std::vector<Collider*>& colliders) {
            for (Collider* collider : colliders) {
                if ((layers >> collider->GetNode()->Layer() & 1) && meets(collider->Bounds())) visit(*collider);
            }
        };
        search(m_loose);
        for (const Figure& figure : m_figures) {
            if (figure.group && !figure.group->HasFreeBodies()) {
                const Vec4 sphere = figure.group->Sphere();
                if (!meets(Aabb{Vec3(sphere) - sphere.w, Vec3(sphere) + sphere.w})) continue;
            }
            search(figure.colliders);
        }
    }

private:
    struct Figure {
        Handle<ColliderGroup> group;
        std::vector<Collider*> colliders;
    };

    std::vector<Collider*> m_loose;
    std::vector<Figure> m_figures;
};

/// Whether the box reaches the other one.
inline bool Overlaps(const Aabb& a, const Aabb& b) {
    return a.min.x <= b.max.x && a.max.x >= b.min.x && a.min.z <= b.max.z && a.max.z >= b.min.z && a.min.y <= b.max.y &&
           a.max.y >= b.min.y;
}

}  // namespace engine
