#pragma once

#include <vector>

#include "engine/base/Log.h"

namespace engine {

/// The running components of one class, for a system that visits them every frame.
/// A component adds itself in OnEnable and removes itself in OnDisable.
template <class T>
class RunningList {
public:
    void Add(T* component) { m_items.push_back(component); }
    void Remove(T* component) { std::erase(m_items, component); }
    const std::vector<T*>& Items() const { return m_items; }

    /// `visit` may switch off or destroy any of them. What it throws is logged, and the rest are still visited.
    template <class Visit>
    void ForEach(std::string_view where, Visit visit) const {
        for (T* component : std::vector(m_items)) {
            if (component->IsRunning()) Guarded(where, [&] { visit(*component); });
        }
    }

private:
    std::vector<T*> m_items;
};

}  // namespace engine
