#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Handle.h"
#include "engine/base/Math.h"

namespace engine {

class Node;
class Template;

/// Reuses copies of templates. Idle copies wait inactive under the pool's root; one that is destroyed while it is out
/// (with its scene, say) is forgotten.
class ObjectPool {
public:
    explicit ObjectPool(Node* root) : m_root(root) {}

    /// Makes `count` copies in advance. They run no hook until first spawned.
    void Add(std::string_view key, const Template* source, int count);

    /// An active copy under the root, at that world pose. Logs an error and gives null for an unknown key.
    Node* Spawn(std::string_view key, const Vec3& position, const Quat& rotation);
    /// Whether the node is out of this pool now.
    bool IsSpawned(const Node* node) const;
    /// Deactivates the node, ends its routines and puts it back under the root. Ignores a node that is not out.
    void Despawn(Node* node);
    /// Everything that is out, oldest first.
    std::vector<Handle<Node>> Spawned() const;

private:
    struct Shelf {
        const Template* source = nullptr;
        std::vector<Handle<Node>> idle;
    };
    struct Loan {
        Handle<Node> node;
        Shelf* shelf;
    };

    Node* MakeCopy(const Shelf& shelf);

    Handle<Node> m_root;
    std::map<std::string, Shelf, std::less<>> m_shelves;
    std::vector<Loan> m_loans;
};

}  // namespace engine
