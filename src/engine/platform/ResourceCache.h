#pragma once

#include <algorithm>
#include <cctype>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

/// Keeps one loaded copy of each resource of a kind, by path and ignoring case. Safe to use from any thread.
template <typename T>
class ResourceCache {
public:
    /// The kept copy, or else what `load()` gives; a null result is not kept.
    template <typename Load>
    std::shared_ptr<const T> Get(std::string_view path, Load load) {
        std::string key(path);
        std::ranges::transform(key, key.begin(), [](unsigned char c) { return std::tolower(c); });
        std::unique_lock lock(m_mutex);
        if (const auto found = m_loaded.find(key); found != m_loaded.end()) return found->second;
        lock.unlock();
        std::shared_ptr<const T> loaded = load();
        lock.lock();
        return loaded ? m_loaded.emplace(std::move(key), std::move(loaded)).first->second : nullptr;
    }

    /// Frees the copies that nothing else holds.
    void ReleaseUnused() {
        const std::scoped_lock lock(m_mutex);
        std::erase_if(m_loaded, [](const auto& entry) { return entry.second.use_count() == 1; });
    }

private:
    std::mutex m_mutex;
    std::unordered_map<std::string, std::shared_ptr<const T>> m_loaded;
};

}  // namespace engine
