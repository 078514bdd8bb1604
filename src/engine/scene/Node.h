#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Handle.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

struct NodeDefinition;

enum class Search { ActiveOnly, IncludeInactive };

/// What stays the same when a node changes parent.
enum class Keep { WorldPose, LocalPose };

enum class ContactKind { TriggerEnter, TriggerStay, TriggerExit, Collision };

/// One object of a scene: a name, a pose, children and components. Hold one across frames only through a Handle.
class Node final : public Object {
public:
    /// An empty, active node in the current scene.
    static Node* Create(std::string name, Node* parent = nullptr);
    ~Node() override;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    /// Names from the root down, joined by slashes.
    std::string Path() const;
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    int Layer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }
    void SetLayerRecursively(int layer);
    /// Scenery that never moves, hides or goes before its scene does.
    bool IsStatic() const { return m_static; }

    /// The node's own switch.
    bool IsActiveSelf() const { return m_activeSelf; }
    /// On, and so is every ancestor.
    bool IsActive() const { return m_active; }
    void SetActive(bool active);

    /// Destroys the node and its descendants at the end of the frame.
    void Destroy();
    void DestroyAfter(float seconds);
    /// Runs the hooks and empties all handles at once. The memory stays valid until the end of the frame.
    void DestroyNow();
    /// Makes this node's root outlive scene loads.
    void KeepAcrossScenes();

    // Hierarchy

    Node* Parent() const { return m_parent; }
    Node* Root();
    void SetParent(Node* parent, Keep keep = Keep::WorldPose);
    /// The live list: loop over a copy if the body adds, moves or destroys children at once.
    const std::vector<Node*>& Children() const { return m_children; }
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    /// Throws Error when there is no such child.
    Node* Child(int index) const;
    /// True for the node itself too.
    bool IsUnder(const Node* ancestor) const;
    int SiblingIndex() const;
    /// Clamps the index.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }

    /// A child by its path ("a/b"), active or not; null when there is none.
    Node* Find(std::string_view path) const;
    /// Like Find, but throws Error when there is none.
    Node* Require(std::string_view path) const;
    /// The shallowest descendant, active or not, at which `path` (a name, or "a/b") starts.
    Node* FindDescendant(std::string_view path) const;

    // Components

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }
    /// The first component that is a T (a class or an interface), or null.
    template <class T>
    T* Get() const {
        for (const auto& component : m_components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    /// The T on the child at `path`; throws Error when either is missing.
    template <class T>
    T* Require(std::string_view path = {}) const {
        const Node* node = path.empty() ? this : Require(path);
        T* match = node->Get<T>();
        if (!match) node->ThrowMissing(typeid(T));
        return match;
    }
    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> matches;
        Collect(matches);
        return matches;
    }
    /// On this node or the nearest ancestor that has one.
    template <class T>
    T* GetInParents() const {
        for (const Node* node = this; node; node = node->m_parent) {
            if (T* match = node->Get<T>()) return match;
        }
        return nullptr;
    }
    /// On this node or below it, depth first. ActiveOnly skips switched-off descendants, never this node.
    template <class T>
    T* GetInChildren(Search search = Search::ActiveOnly) const {
        if (T* match = Get<T>()) return match;
        for (const Node* child : m_children) {
            if (search == Search::ActiveOnly && !child->m_activeSelf) continue;
            if (T* match = child->GetInChildren<T>(search)) return match;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<T*> matches;
        CollectBelow(matches, search);
        return matches;
    }

    /// On an active node OnCreate and OnEnable have run when this returns.
    template <class T>
    T* Add() {
        return static_cast<T*>(Attach(std::make_unique<T>()));
    }
    template <class T>
    T* GetOrAdd() {
        T* existing = Get<T>();
        return existing ? existing : Add<T>();
    }

    /// Calls the operation on every component of this node that has it; returns how many did.
    int CallOperation(std::string_view name);
    int CallOperation(std::string_view name, const Value& argument);
    /// For physics: runs the matching contact hook of every created component.
    void ReportContact(ContactKind kind, const Contact& contact);

    // Pose

    Vec3 LocalPosition() const { return m_localPosition; }
    Quat LocalRotation() const { return m_localRotation; }
    Vec3 LocalScale() const { return m_localScale; }
    Vec3 LocalEulerAngles() const { return engine::EulerAngles(m_localRotation); }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalPose(const Vec3& position, const Quat& rotation);

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return engine::EulerAngles(Rotation()); }
    /// Exact unless a rotated node sits under an uneven scale.
    Vec3 WorldScale() const;
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetEulerAngles(const Vec3& degrees) { SetRotation(Euler(degrees)); }

    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }

    /// Turns +z to a world point; a point at the node's own position changes nothing.
    void LookAt(const Vec3& point, const Vec3& up = {0, 1, 0});
    /// Turns in the node's own frame.
    void Rotate(const Quat& turn);
    /// Orbits a world point about a world axis.
    /// Moves along the node's own axes, ignoring its scale.
    void Translate(const Vec3& offset);

    Vec3 ToWorldPoint(const Vec3& local) const { return Vec3(WorldMatrix() * Vec4(local, 1)); }
    Vec3 ToLocalPoint(const Vec3& world) const;
    const Mat4& WorldMatrix() const {
        if (m_worldStale) UpdateWorld();
        return m_world;
    }
    /// Differs from any earlier answer once the world pose may have changed.
    std::uint32_t PoseVersion() const {
        WorldMatrix();
        return m_poseVersion;
    }

private:
    friend class Lifecycle;

    explicit Node(std::string name);
    Component* Attach(std::unique_ptr<Component> component);
    void UpdateWorld() const;
    void MarkWorldStale();
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    template <class T>
    void Collect(std::vector<T*>& matches) const {
        for (const auto& component : m_components) {
            if (T* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
        }
    }
    template <class T>
    void CollectBelow(std::vector<T*>& matches, Search search) const {
        Collect(matches);
        for (const Node* child : m_children) {
            if (search == Search::IncludeInactive || child->m_activeSelf) child->CollectBelow(matches, search);
        }
    }

    Vec3 m_localPosition{0};
    Quat m_localRotation{1, 0, 0, 0};
    Vec3 m_localScale{1};
    mutable Mat4 m_world{1};
    mutable std::uint32_t m_poseVersion = 0;
    mutable bool m_worldStale = true;  ///< When set, it is set on every descendant too.

    bool m_activeSelf = true;
    bool m_active = false;
    bool m_static = false;
    bool m_persistent = false;
    bool m_destroying = false;
    int m_layer = 0;
    Node* m_parent = nullptr;
    std::vector<Node*> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    std::string m_name;
    std::string m_tag;
    const NodeDefinition* m_definition = nullptr;  ///< What it was built from, if anything.
};

/// Moves on whenever what the scene holds may have changed: a node made, destroyed, moved to another parent or place
/// among its siblings, or switched on or off; a component added, removed, enabled or disabled; or the words or sprite
/// that a graphic shows, which the graphic reports through NoteContentChange. Poses and colours leave it as it is. What
/// judges the screen by looking it over need look again only once this has moved.
std::uint64_t ContentVersion();
void NoteContentChange();

/// Gives a layer (0..31) the name by which JSON and LayerIndex know it. Layer 0 is "Default" and 5 is "UI".
void NameLayer(int layer, std::string_view name);
/// Throws Error for an unknown name.
int LayerIndex(std::string_view name);

}  // namespace engine
