#pragma once

#include <algorithm>
#include <cctype>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/base/Log.h"

namespace engine {

/// Keeps one loaded copy of each resource of a kind, by path and ignoring case. A path that gives none, missing or
/// damaged, is remembered as well, so that it is looked for only once. Safe to use from any thread.
template <typename T>
class ResourceCache {
public:
    /// The kept result, or else what `load()` gives. An Error that `load()` throws reaches the caller, and the next
    /// request tries again.
    template <typename Load>
    std::shared_ptr<const T> Get(std::string_view path, Load load) {
        std::string key = KeyOf(path);
        if (const auto found = Find(key)) return found->resource;
        return Keep(std::move(key), {.resource = load(), .isDamaged = false});
    }

    /// As Get, for a kind of which a damaged resource costs only itself: an Error that `load()` throws is logged,
    /// once, and the path reads as null, and as damaged, from then on.
    template <typename Load>
    std::shared_ptr<const T> GetOrReport(std::string_view path, Load load) {
        std::string key = KeyOf(path);
        if (const auto found = Find(key)) return found->resource;
        try {
            return Keep(std::move(key), {.resource = load(), .isDamaged = false});
        } catch (const Error& error) {
            return Keep(std::move(key), {.resource = nullptr, .isDamaged = true}, error.what());
        }
    }

    /// Whether GetOrReport found the resource damaged.
    bool IsDamaged(std::string_view path) {
        const auto found = Find(KeyOf(path));
        return found && found->isDamaged;
    }

    /// Frees the copies that nothing else holds. What has none stays remembered.
    void ReleaseUnused() {
        const std::scoped_lock lock(m_mutex);
        std::erase_if(m_loaded, [](const auto& entry) { return entry.second.resource.use_count() == 1; });
    }

private:
    struct Entry {
        std::shared_ptr<const T> resource;
        bool isDamaged = false;
    };

    static std::string KeyOf(std::string_view path) {
        std::string key(path);
        std::ranges::transform(key, key.begin(), [](unsigned char c) { return std::tolower(c); });
        return key;
    }

    std::optional<Entry> Find(const std::string& key) {
        const std::scoped_lock lock(m_mutex);
        const auto found = m_loaded.find(key);
        return found == m_loaded.end() ? std::nullopt : std::optional(found->second);
    }

    /// The first result kept for a path wins, and only its failure is logged, however many threads loaded it at once.
    std::shared_ptr<const T> Keep(std::string key, Entry entry, std::string_view failure = {}) {
        const std::scoped_lock lock(m_mutex);
        const auto [kept, isNew] = m_loaded.emplace(std::move(key), std::move(entry));
        if (isNew && !failure.empty()) LogError(failure);
        return kept->second.resource;
    }

    std::mutex m_mutex;
    std::unordered_map<std::string, Entry> m_loaded;
};

}  // namespace engine
