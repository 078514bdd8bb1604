/*
 * Keeps two lists of node handles in order of arrival, each with its own limit, and gives the
 * front one to the pool when a list outgrows it.
 */
#include "game/battle/effects/DecalManager.h"

#include <algorithm>

#include "game/core/pool/ResoucesLoading.h"

namespace game {

using namespace engine;

DecalManager& DecalManager::Instance() {
    static DecalManager instance;
    return instance;
}

void DecalManager::Clear() {
    m_Decals.clear();
    m_DecalsEffect.clear();
}

void DecalManager::HideEffects() {
    for (Node* effect : m_DecalsEffect) {
        if (effect) effect->SetActive(false);
    }
}

void DecalManager::Keep(List& list, Node* node, std::size_t limit) {
    // A node that is already listed keeps its old place and does not become the newest.
    if (std::ranges::count(list, node, &Handle<Node>::Get) == 0) list.push_back(node);
    if (list.size() <= limit) return;
    Node* oldest = list.front();
    list.erase(list.begin());
    ResoucesLoading::Instance().Remove(oldest);
}

}  // namespace game
