/*
 * Copies move between one shelf of idle nodes per key and a common list of loans. Spawn takes the
 * copy that has waited longest, or makes one if the shelf is empty, and Despawn returns it. A loan
 * points straight at its shelf, which holds because a std::map does not move its elements when
 * others are added.
 */
#include "engine/services/ObjectPool.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

namespace engine {

void ObjectPool::Add(std::string_view key, const Template* source, int count) {
    if (!source) return;
    // A count of 0 still registers the template; Spawn then makes copies on demand.
    Shelf& shelf = m_shelves[std::string(key)];
    shelf.source = source;
    for (int i = 0; i < count; ++i) shelf.idle.emplace_back(MakeCopy(shelf));
}

Node* ObjectPool::Spawn(std::string_view key, const Vec3& position, const Quat& rotation) {
    const auto found = m_shelves.find(key);
    if (found == m_shelves.end()) {
        LogError("the pool has no template \"" + std::string(key) + '"');
        return nullptr;
    }
    Shelf& shelf = found->second;
    std::erase(shelf.idle, nullptr);
    std::erase_if(m_loans, [](const Loan& loan) { return !loan.node; });
    if (shelf.idle.empty()) shelf.idle.emplace_back(MakeCopy(shelf));

    Node* node = shelf.idle.front();
    shelf.idle.erase(shelf.idle.begin());
    m_loans.push_back({node, &shelf});
    node->SetParent(m_root, Keep::LocalPose);
    node->SetLocalScale(shelf.source->Root().scale);
    node->SetPosition(position);
    node->SetRotation(rotation);
    // Activation comes last, so that hooks it runs already see the new parent and pose.
    node->SetActive(true);
    return node;
}

bool ObjectPool::IsSpawned(const Node* node) const {
    return node && std::ranges::any_of(m_loans, [&](const Loan& loan) { return loan.node == node; });
}

void ObjectPool::Despawn(Node* node) {
    const auto loan = std::ranges::find_if(m_loans, [&](const Loan& loan) { return loan.node == node; });
    // The loan of a destroyed copy holds a null handle, which a null argument would match; the
    // first test rules that out.
    if (!node || loan == m_loans.end()) return;
    Shelf& shelf = *loan->shelf;
    // The loan ends before the node is deactivated, so a hook that despawns the same node again
    // finds nothing to do.
    m_loans.erase(loan);
    node->SetActive(false);
    for (Component* component : node->GetAllInChildren<Component>(Search::IncludeInactive)) {
        component->StopAllRoutines();
    }
    node->SetParent(m_root);
    shelf.idle.emplace_back(node);
}

std::vector<Handle<Node>> ObjectPool::Spawned() const {
    std::vector<Handle<Node>> nodes;
    for (const Loan& loan : m_loans) {
        if (loan.node) nodes.push_back(loan.node);
    }
    return nodes;
}

Node* ObjectPool::MakeCopy(const Shelf& shelf) {
    return InstantiateInactive(shelf.source, m_root);
}

}  // namespace engine
