#pragma once

#include <functional>
#include <vector>

#include "engine/base/Handle.h"

namespace game {

/// A list of handlers, each of which lasts no longer than its owner. A handler may add or remove handlers.
class Multicast {
public:
    void Add(engine::Object* owner, std::function<void()> handler) { m_entries.push_back({owner, std::move(handler)}); }
    void Remove(const engine::Object* owner) {
        std::erase_if(m_entries, [owner](const Entry& entry) { return entry.owner.Get() == owner; });
    }

    void operator()() const {
        const std::vector<Entry> snapshot = m_entries;
        for (const Entry& entry : snapshot) {
            if (entry.owner) entry.handler();
        }
    }

private:
    struct Entry {
        engine::Handle<engine::Object> owner;
        std::function<void()> handler;
    };

    std::vector<Entry> m_entries;
};

}  // namespace game
