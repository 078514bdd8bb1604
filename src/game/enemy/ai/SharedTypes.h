#pragma once

// The game's own types of tree variable, and the states that code writes into "m_aiState".

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Math.h"

namespace game {

/// The cover that a slot belongs to.
struct Blindage {
    std::string name;
    int layer = 0;
    int point = 0;  ///< 0 in the middle, 1 to the left, 2 to the right.
};

/// A small map that is walked in the order in which its keys were first added. Keys compare exactly.
template <class Key, class Mapped>
class OrderedMap {
public:
    Mapped* Find(const Key& key) {
        const auto entry = std::ranges::find(m_entries, key, &std::pair<Key, Mapped>::first);
        return entry == m_entries.end() ? nullptr : &entry->second;
    }
    /// Adds the key when it is missing.
    Mapped& operator[](const Key& key) {
        Mapped* found = Find(key);
        return found ? *found : m_entries.emplace_back(key, Mapped{}).second;
    }
    void Clear() { m_entries.clear(); }

    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

private:
    std::vector<std::pair<Key, Mapped>> m_entries;
};

using SharedVec3List = std::vector<engine::Vec3>;
using SharedDicVec3 = OrderedMap<engine::Vec3, Blindage>;
using SharedFloatDic = OrderedMap<std::string, float>;
using SharedListStr = std::vector<std::string>;

namespace AiState {
inline constexpr int kStart = 0;
inline constexpr int kFlinchable[] = {1, 11, 12};
inline constexpr int kHit = 7;
inline constexpr int kBombZombieKilled = 4;
inline constexpr int kHostageTaken = 1;
inline constexpr int kHostageThreatened = 2;
inline constexpr int kHostageFreed = 3;
}  // namespace AiState

/// The cover slots that living enemies have chosen, so that no two take the same: the global "m_allNextTarget".
SharedVec3List& ClaimedSlots();
/// The position of the first equal point, or -1.
int IndexOf(const SharedVec3List& points, const engine::Vec3& point);
/// Takes the first equal point out of the list, if there is one.
void RemoveOne(SharedVec3List& points, const engine::Vec3& point);

}  // namespace game
