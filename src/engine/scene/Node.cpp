/*
 * Implements a node's place in the tree, its searches and its pose, and leaves activity, hooks and
 * destruction to Lifecycle. Only the local pose is stored as truth. The world matrix is a cache:
 * setters mark the node and its descendants stale, and the next read rebuilds it from the
 * parent's. World rotation and scale are worked out by walking up the ancestors instead. A node
 * without a parent sits in the list of roots, so changes of parent or order treat that list as its
 * siblings.
 */
#include "engine/scene/Node.h"

#include <fmt/format.h>

#include <array>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/scene/Lifecycle.h"

namespace engine {
namespace {

/// As many as a mask has bits.
constexpr int kLayerCount = 32;

std::array<std::string, kLayerCount>& LayerNames() {
    static std::array<std::string, kLayerCount> names{"Default", "", "", "", "", "UI"};
    return names;
}

/// Only here to own the delayed call of DestroyAfter.
class Expiry : public Component {};

// Keeps poses finite under a zero scale: 6 by 2 gives 3, but 6 by 0 stays 6.
float DivideOrKeep(float value, float divisor) {
    return divisor == 0 ? value : value / divisor;
}

}  // namespace

Node::Node(std::string name) : m_name(std::move(name)) {}

// A node owns its children, so one that is to survive must have left m_children before this.
Node::~Node() {
    for (Node* child : m_children) delete child;
}

Node* Node::Create(std::string name, Node* parent) {
    // Static because every node made here keeps a pointer to it.
    static const NodeDefinition empty;
    Node* node = Lifecycle::Build(empty, parent);
    node->m_name = std::move(name);
    Lifecycle::Refresh({&node, 1});
    return node;
}

std::string Node::Path() const {
    return m_parent ? m_parent->Path() + '/' + m_name : m_name;
}

void Node::SetLayerRecursively(int layer) {
    m_layer = layer;
    for (Node* child : m_children) child->SetLayerRecursively(layer);
}

void Node::SetActive(bool active) {
    if (std::exchange(m_activeSelf, active) == active) return;
    NoteContentChange();
    // Under a hidden parent this changes nothing yet: m_active stays false and no hook runs until
    // the parent is shown.
    Lifecycle::Refresh(std::array{this});
}

void Node::Destroy() {
    Lifecycle::DestroyLater(*this);
}

void Node::DestroyAfter(float seconds) {
    // Reuses the Expiry a node already has, so repeated calls do not pile up components.
    GetOrAdd<Expiry>()->CallLater("Destroy", seconds, [this] { Destroy(); });
}

void Node::DestroyNow() {
    Lifecycle::DestroyNow(std::array{this});
}

void Node::KeepAcrossScenes() {
    // The flag goes on the root because DestroyScene looks at roots only. SetParent clears it on
    // the node it moves.
    Root()->m_persistent = true;
}

Node* Node::Root() {
    return m_parent ? m_parent->Root() : this;
}

void Node::SetParent(Node* parent, Keep keep) {
    if (parent == m_parent || !IsAlive() || (parent && !parent->IsAlive())) return;
    // IsUnder is true for the node itself, so this also refuses a node as its own parent. It
    // throws before anything has changed.
    if (parent && parent->IsUnder(this)) throw Error(Path() + " cannot go under its own descendant");

    // Read while the old parent is still linked, since all three are derived from the ancestors.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    NoteContentChange();
    std::erase(m_parent ? m_parent->m_children : Lifecycle::Roots(), this);
    (parent ? parent->m_children : Lifecycle::Roots()).push_back(this);
    m_parent = parent;
    m_persistent = false;
    MarkWorldStale();

    if (keep == Keep::WorldPose) {
        const Vec3 inherited = parent ? parent->WorldScale() : kOne;
        // A world scale of 2 under a parent scaled by 4 becomes a local 0.5. Writing the member
        // directly is enough, as the node was marked stale above.
        for (int axis = 0; axis < 3; ++axis) m_localScale[axis] = DivideOrKeep(scale[axis], inherited[axis]);
        SetPosition(position);
        SetRotation(rotation);
    }
    // Hooks run only once links and pose agree. Refresh follows because the new parent may differ
    // in activity.
    Lifecycle::ReportNewParent(*this, keep);
    Lifecycle::Refresh(std::array{this});
}

Node* Node::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw Error(fmt::format("{} has no child {}", Path(), index));
    return m_children[index];
}

bool Node::IsUnder(const Node* ancestor) const {
    return this == ancestor || (m_parent && m_parent->IsUnder(ancestor));
}

int Node::SiblingIndex() const {
    const auto& siblings = m_parent ? m_parent->m_children : Lifecycle::Roots();
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    // A destroyed node has left its siblings' list, and inserting it would link it in again.
    if (!IsAlive()) return;
    NoteContentChange();
    auto& siblings = m_parent ? m_parent->m_children : Lifecycle::Roots();
    std::erase(siblings, this);
    // The index counts the siblings without this node: moving A to 1 in A, B, C first leaves B, C
    // and then gives B, A, C.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

// Siblings may share a name. For "a/b", a first child "a" without a "b" does not end the search;
// the next "a" is tried.
Node* Node::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Node* child : m_children) {
        if (child->m_name != path.substr(0, slash)) continue;
        if (Node* found = slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Node* Node::Require(std::string_view path) const {
    Node* found = Find(path);
    if (!found) throw Error(fmt::format("{} has no child \"{}\"", Path(), path));
    return found;
}

// Goes breadth first, which is why the shallowest match wins. The loop uses an index because the
// queue grows, and may move in memory, as it runs.
Node* Node::FindDescendant(std::string_view path) const {
    std::vector<const Node*> queue{this};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const Node* node = queue[i];
        if (Node* found = node->Find(path)) return found;
        queue.insert(queue.end(), node->m_children.begin(), node->m_children.end());
    }
    return nullptr;
}

Component* Node::Attach(std::unique_ptr<Component> component) {
    Component* added = Lifecycle::Attach(*this, std::move(component));
    // Runs OnCreate and OnEnable where they are due. Should one of them destroy the component, the
    // returned pointer still refers to valid memory until the frame ends.
    Lifecycle::Refresh(*added);
    return added;
}

void Node::ThrowMissing(const std::type_info& type) const {
    throw Error(fmt::format("{} has no {}", Path(), TypeName(type)));
}

int Node::CallOperation(std::string_view name) {
    return CallOperation(name, {});
}

int Node::CallOperation(std::string_view name, const Value& argument) {
    int called = 0;
    for (Component* component : GetAll<Component>()) {
        // Walks a copy of the list and checks each component, since an earlier operation may have
        // destroyed it.
        called += component->IsAlive() && component->CallOperation(name, argument);
    }
    return called;
}

void Node::ReportContact(ContactKind kind, const Contact& contact) {
    Lifecycle::ReportContact(*this, kind, contact);
}

void Node::SetLocalPosition(const Vec3& position) {
    if (std::exchange(m_localPosition, position) != position) MarkWorldStale();
}

void Node::SetLocalRotation(const Quat& rotation) {
    if (std::exchange(m_localRotation, rotation) != rotation) MarkWorldStale();
}

void Node::SetLocalScale(const Vec3& scale) {
    if (std::exchange(m_localScale, scale) != scale) MarkWorldStale();
}

// Marks the pose stale without comparing, so the pose version moves on at the next read even for
// equal values.
void Node::SetLocalPose(const Vec3& position, const Quat& rotation) {
    m_localPosition = position;
    m_localRotation = rotation;
    MarkWorldStale();
}

Quat Node::Rotation() const {
    return m_parent ? m_parent->Rotation() * m_localRotation : m_localRotation;
}

Vec3 Node::WorldScale() const {
    return m_parent ? m_parent->WorldScale() * m_localScale : m_localScale;
}

void Node::SetPosition(const Vec3& position) {
    SetLocalPosition(m_parent ? m_parent->ToLocalPoint(position) : position);
}

void Node::SetRotation(const Quat& rotation) {
    // For a unit quaternion the conjugate is the inverse, which takes the parent's rotation out.
    // Normalizing keeps rounding errors from building up.
    SetLocalRotation(glm::normalize(m_parent ? glm::conjugate(m_parent->Rotation()) * rotation : rotation));
}

void Node::LookAt(const Vec3& point, const Vec3& up) {
    const Vec3 direction = Normalized(point - Position());
    if (direction != kZero) SetRotation(LookRotation(direction, up));
}

void Node::Rotate(const Quat& turn) {
    SetLocalRotation(glm::normalize(m_localRotation * turn));
}

void Node::Translate(const Vec3& offset) {
    SetPosition(Position() + Rotation() * offset);
}

Vec3 Node::ToLocalPoint(const Vec3& world) const {
    // Undoing each level in turn, rather than inverting the matrix, stays finite under a zero scale.
    const Vec3 inParent = m_parent ? m_parent->ToLocalPoint(world) : world;
    // Undoes translation, rotation and scale in that order. Without rotation, x = 14 in the
    // parent, with the node at 10 and scaled by 2, gives 2.
    Vec3 local = glm::conjugate(m_localRotation) * (inParent - m_localPosition);
    for (int axis = 0; axis < 3; ++axis) local[axis] = DivideOrKeep(local[axis], m_localScale[axis]);
    return local;
}

// Asking for the parent's matrix refreshes stale ancestors first. Several changes between two
// reads cost one rebuild and one version step.
void Node::UpdateWorld() const {
    const Mat4 local = Compose(m_localPosition, m_localRotation, m_localScale);
    m_world = m_parent ? m_parent->WorldMatrix() * local : local;
    m_worldStale = false;
    ++m_poseVersion;
}

void Node::MarkWorldStale() {
    // A stale node's descendants are stale already, so the walk can stop here.
    if (std::exchange(m_worldStale, true)) return;
    for (Node* child : m_children) child->MarkWorldStale();
}

void NameLayer(int layer, std::string_view name) {
    LayerNames().at(layer) = name;
}

int LayerIndex(std::string_view name) {
    const auto found = std::ranges::find(LayerNames(), name);
    // Unnamed layers hold an empty string, so an empty name would otherwise match the first of
    // them.
    if (name.empty() || found == LayerNames().end()) throw Error(fmt::format("unknown layer \"{}\"", name));
    return static_cast<int>(found - LayerNames().begin());
}

}  // namespace engine
