#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Value.h"

namespace engine {

class Node;
struct ComponentInfo;

struct ComponentDefinition {
    std::string key;  ///< The class name, with "#label" when a node has several.
    const ComponentInfo* info = nullptr;
    Value fields = Value::Object();
};

/// A node as its file describes it, with bases, models and overrides already applied.
struct NodeDefinition {
    std::string name;
    std::string tag;
    std::optional<int> layer;      ///< The parent's in the same file when absent.
    std::optional<bool> isStatic;  ///< Likewise.
    bool active = true;
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    std::vector<ComponentDefinition> components;
    std::vector<NodeDefinition> children;
};

/// A tree of nodes to make copies of, from assets/templates (docs/engine/scenes.md). It lasts for the whole run.
class Template {
public:
    /// Null when there is no such file; null and a logged error when the file is malformed.
    static const Template* Load(std::string_view path);
    /// From a document in memory. Throws Error when it is malformed.
    static const Template* FromJson(std::string_view path, const Value& document);

    const std::string& Path() const { return m_path; }
    const NodeDefinition& Root() const { return m_root; }

private:
    Template(std::string path, NodeDefinition root) : m_path(std::move(path)), m_root(std::move(root)) {}

    std::string m_path;
    NodeDefinition m_root;
};

/// Appended to the name of every copy's root.
inline constexpr std::string_view kCopySuffix = "(Clone)";

// Each makes a copy and, if it is active, runs its OnCreate and OnEnable hooks before returning. A null template gives
// null. Under a parent, the template's pose is the local pose.
Node* Instantiate(const Template* source, Node* parent = nullptr);
/// At a world pose.
Node* Instantiate(const Template* source, const Vec3& position, const Quat& rotation, Node* parent = nullptr);
/// Loads the template first; logs an error and gives null when it is missing.
Node* Instantiate(std::string_view templatePath, Node* parent = nullptr);
/// Switched off, so that no hook runs yet.
Node* InstantiateInactive(const Template* source, Node* parent = nullptr);
/// A fresh copy of a node as its file describes it, with the node's present name, local pose and switch.
Node* Duplicate(const Node* original, Node* parent = nullptr);

}  // namespace engine
