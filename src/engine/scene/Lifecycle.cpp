/*
 * Takes nodes and components from a definition to freed memory, and keeps the global lists that
 * this needs. Build makes a dormant tree, SetFields fills it, and Refresh switches it on, which
 * runs OnCreate and OnEnable and queues the first-frame hook. RunFirstFrames then enters each
 * component in the three per-frame lists that RunList walks. Destruction runs the end hooks,
 * retires the objects so that their handles empty, and parks them in the destroyed list until
 * FreeDestroyed. That delay is what lets hooks destroy objects whose raw pointers are still in use
 * further up the call stack.
 */
#include "engine/scene/Lifecycle.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/scene/ComponentType.h"

namespace engine {
namespace {

struct World {
    std::vector<Node*> roots;  ///< Owning, as is each node's list of children.
    // Handles, because a component may be destroyed while it waits. It may also be queued twice,
    // which RunFirstFrames sorts out.
    std::vector<Handle<Component>> awaitingFirstFrame;
    // Raw pointers, which FreeDestroyed has to remove before it releases the components.
    std::vector<Component*> fixedStep, frame, lateFrame;
    std::vector<Handle<Node>> doomedNodes;
    std::vector<Handle<Component>> doomedComponents;
    std::vector<std::unique_ptr<Object>> destroyed;  ///< Freed at the end of the frame.
    std::uint64_t contentVersion = 0;
};

// Deliberately not deleted, so it remains usable while other statics are being destroyed at exit.
World& world = *new World;

std::vector<Component*> ComponentsOf(const Node& node) {
    return node.GetAll<Component>();
}

}  // namespace

std::uint64_t ContentVersion() {
    return world.contentVersion;
}

void NoteContentChange() {
    ++world.contentVersion;
}

// Stops a standard exception at the hook that threw it, so the remaining components still get
// their turn.
template <class Action>
void Lifecycle::Call(Component& component, Action&& action) {
    try {
        std::invoke(action, component);
    } catch (const std::exception& error) {
        LogEscaped(error, fmt::format("{} on {}", TypeName(typeid(component)), component.m_node->Path()));
    }
}

std::vector<Node*>& Lifecycle::Roots() {
    return world.roots;
}

// A dead parent counts as none, and the node becomes a root. The node keeps a pointer to the
// definition, which therefore has to outlive its use. No hook runs here, since m_active stays
// false until Refresh.
Node* Lifecycle::Build(const NodeDefinition& definition, Node* parent) {
    NoteContentChange();
    Node* node = new Node(definition.name);
    node->m_definition = &definition;
    node->m_tag = definition.tag;
    node->m_layer = definition.layer.value_or(0);
    node->m_static = definition.isStatic.value_or(false);
    node->m_activeSelf = definition.active;
    node->m_localPosition = definition.position;
    node->m_localRotation = definition.rotation;
    node->m_localScale = definition.scale;
    node->m_parent = parent && parent->IsAlive() ? parent : nullptr;
    (node->m_parent ? parent->m_children : world.roots).push_back(node);

    for (const ComponentDefinition& component : definition.components) Attach(*node, component.info->create());
    for (const NodeDefinition& child : definition.children) Build(child, node);
    return node;
}

// Pairs definitions[c] with m_components[c], which holds because Build attaches in definition
// order; call it before anything adds or removes components. Keys must name fields known to the
// component's info. A value that does not fit is logged and the remaining fields are still read.
void Lifecycle::SetFields(Node& node, std::string_view file) {
    const auto& definitions = node.m_definition->components;
    const std::vector<Node*> children = node.m_children;
    for (std::size_t c = 0; c < definitions.size(); ++c) {
        const Value& fields = definitions[c].fields;
        for (std::size_t f = 0; f < fields.Size(); ++f) {
            const std::string& name = fields.Keys()[f];
            try {
                definitions[c].info->fields.find(name)->second(*node.m_components[c], fields.At(f), {&node});
            } catch (const std::exception& error) {
                LogError(fmt::format("{}: {}: {}.{}: {}", file, node.Path(), definitions[c].key, name, error.what()));
            }
        }
    }
    for (Node* child : children) SetFields(*child, file);
}

Component* Lifecycle::Attach(Node& node, std::unique_ptr<Component> component) {
    NoteContentChange();
    Component& added = *node.m_components.emplace_back(std::move(component));
    added.m_node = &node;
    added.m_info = FindComponentInfo(typeid(added));
    // A hook can still add to a node that is already gone; such a component is retired at once.
    if (!node.IsAlive()) added.Retire();
    return &added;
}

// Sets the flags parent first, since each child reads its parent's m_active, and only collects the
// components whose hooks may be due. An unchanged node ends the descent: when a parent is hidden,
// a child whose own switch was already off is skipped with everything below it.
void Lifecycle::SpreadActivity(Node& node, std::vector<Component*>& affected) {
    const bool active = node.IsAlive() && node.m_activeSelf && (!node.m_parent || node.m_parent->m_active);
    if (active == node.m_active) return;
    NoteContentChange();
    node.m_active = active;
    for (const auto& component : node.m_components) affected.push_back(component.get());
    for (Node* child : node.m_children) SpreadActivity(*child, affected);
}

// Flags for all the nodes are settled before the first hook runs, so no hook sees a tree that is
// half switched.
void Lifecycle::Refresh(std::span<Node* const> nodes) {
    std::vector<Component*> affected;
    for (Node* node : nodes) SpreadActivity(*node, affected);
    for (Component* component : affected) Refresh(*component);
}

// Runs only the hooks that separate the recorded state from the wanted one, so repeated calls do
// no harm. Presence is evaluated again after OnCreate, which may have destroyed or hidden the
// component.
void Lifecycle::Refresh(Component& component) {
    const auto present = [&] { return !component.m_destroying && component.m_node->m_active; };
    if (present() && !component.m_created) {
        component.m_created = true;
        Call(component, &Component::OnCreate);
    }
    const bool run = present() && component.m_enabled;
    if (run == component.m_running) return;
    // Recorded before the hook, so that a nested Refresh compares with the new state. If OnEnable
    // disables its own component, the nested call sees it running and can run OnDisable.
    component.m_running = run;
    if (run && !component.m_started) world.awaitingFirstFrame.emplace_back(&component);
    Call(component, run ? &Component::OnEnable : &Component::OnDisable);
}

// Unlike a contact, this also reaches components whose OnCreate has not run yet.
void Lifecycle::ReportNewParent(Node& node, Keep keep) {
    for (Component* component : ComponentsOf(node))
        Call(*component, [keep](Component& self) { self.OnParentChanged(keep); });
}

void Lifecycle::ReportContact(Node& node, ContactKind kind, const Contact& contact) {
    const auto hook = kind == ContactKind::TriggerEnter  ? &Component::OnTriggerEnter
                      : kind == ContactKind::TriggerStay ? &Component::OnTriggerStay
                      : kind == ContactKind::TriggerExit ? &Component::OnTriggerExit
                                                         : &Component::OnCollision;
    for (Component* component : ComponentsOf(node)) {
        // Tested for each component because an earlier hook may have destroyed it. Being disabled
        // does not keep a component from its contacts.
        if (!component->m_created || component->m_destroying) continue;
        Call(*component, [&](Component& self) { (self.*hook)(contact); });
    }
}

// Works in batches until none is left, since a first-frame hook may enable further components.
// Each batch goes by handle id, not by the order of enabling.
void Lifecycle::RunFirstFrames() {
    while (!world.awaitingFirstFrame.empty()) {
        auto batch = std::exchange(world.awaitingFirstFrame, {});
        std::ranges::sort(batch, {}, &Handle<Component>::Id);
        for (Component* component : batch) {
            // Skips the destroyed, the disabled and the repeated. A component enabled, disabled
            // and enabled again before its first frame is queued twice; the first entry sets
            // m_started and the second stops here. One that is disabled now is queued again when
            // next enabled.
            if (!component || !component->m_running || component->m_started) continue;
            component->m_started = true;
            for (auto* list : {&world.fixedStep, &world.frame, &world.lateFrame}) list->push_back(component);
            Call(*component, &Component::OnFirstFrame);
            if (!component->m_destroying) Call(*component, [](Component& self) { self.OnFocus(true); });
        }
    }
}

// A component that is not running is passed over but keeps its place. One whose wanted flag is off
// leaves the list after the loop, as erasing during it would disturb the iteration.
void Lifecycle::RunList(std::vector<Component*>& list, Hook hook, bool Component::*wanted) {
    // The lists only grow between phases, so they hold still here.
    bool dropped = false;
    for (Component* component : list) {
        if (component->m_running) Call(*component, hook);
        dropped |= !(component->*wanted);
    }
    if (dropped) std::erase_if(list, [&](const Component* component) { return !(component->*wanted); });
}

void Lifecycle::RunFixedSteps() {
    RunList(world.fixedStep, &Component::OnFixedStep, &Component::m_wantsFixedStep);
}

void Lifecycle::RunFrames() {
    RunList(world.frame, &Component::OnFrame, &Component::m_wantsFrame);
}

void Lifecycle::RunLateFrames() {
    RunList(world.lateFrame, &Component::OnLateFrame, &Component::m_wantsLateFrame);
}

std::vector<Component*> Lifecycle::CreatedComponents() {
    std::vector<Component*> components;
    for (const Node* root : world.roots) root->CollectBelow(components, Search::ActiveOnly);
    // CollectBelow includes the root itself even when it is switched off, so inactive nodes still
    // have to be filtered out.
    std::erase_if(components, [](const Component* component) { return !component->m_node->m_active; });
    return components;
}

void Lifecycle::RunFocus(bool focused) {
    for (Component* component : CreatedComponents()) {
        if (!component->m_destroying) Call(*component, [&](Component& self) { self.OnFocus(focused); });
    }
}

void Lifecycle::RunQuit() {
    for (Component* component : CreatedComponents()) {
        if (!component->m_destroying) Call(*component, &Component::OnQuit);
    }
}

// Setting m_destroying first makes a second call return and makes Refresh treat the component as
// absent: it runs OnDisable if the component was running, and no OnCreate. One that was never
// created gets no OnDestroy.
void Lifecycle::RunEndHooks(Component& component) {
    if (std::exchange(component.m_destroying, true)) return;
    Refresh(component);
    if (component.m_created) Call(component, &Component::OnDestroy);
    component.UnlistenAll();
}

void Lifecycle::RunEndHooks(Node& node) {
    for (Component* component : ComponentsOf(node)) RunEndHooks(*component);
    for (Node* child : std::vector(node.m_children)) {
        // A hook may have moved the child to safety.
        if (child->m_parent == &node && child->IsAlive()) RunEndHooks(*child);
    }
}

// Makes the subtree dead once its end hooks have run. Components that have been through
// RunEndHooks pass it again without effect; listeners are dropped once more in case a later hook
// added some.
void Lifecycle::Retire(Node& node) {
    node.m_active = false;
    for (Component* component : ComponentsOf(node)) {
        RunEndHooks(*component);  // For one that another's end hook has added.
        component->UnlistenAll();
        component->Retire();
    }
    node.Retire();
    for (Node* child : std::vector(node.m_children)) Retire(*child);
}

// Marks all the nodes, then runs all end hooks, then unlinks and retires. With a parent and its
// child both listed, retiring the parent empties the child's handle, so the last loop skips the
// child and only the parent's destructor deletes it.
void Lifecycle::DestroyNow(std::span<Node* const> nodes) {
    std::vector<Handle<Node>> going;
    for (Node* node : nodes) {
        if (!std::exchange(node->m_destroying, true)) going.emplace_back(node);
    }
    for (Node* node : going) {
        if (node) RunEndHooks(*node);
    }
    for (Node* node : going) {
        if (!node) continue;
        NoteContentChange();
        std::erase(node->m_parent ? node->m_parent->m_children : world.roots, node);
        world.destroyed.emplace_back(node);
        Retire(*node);
    }
}

void Lifecycle::DestroyNow(Component& component) {
    if (component.m_destroying) return;
    RunEndHooks(component);
    component.Retire();
    NoteContentChange();
    auto& siblings = component.m_node->m_components;
    // Looked up only now, because the end hooks may have added or removed siblings.
    const auto owner = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    world.destroyed.push_back(std::move(*owner));
    siblings.erase(owner);
}

void Lifecycle::DestroyLater(Node& node) {
    world.doomedNodes.emplace_back(&node);
}

void Lifecycle::DestroyLater(Component& component) {
    world.doomedComponents.emplace_back(&component);
}

// Each list is taken out whole before it is walked, so hooks can doom more, and the outer loop
// goes on until both stay empty. An object doomed twice has an empty handle the second time.
void Lifecycle::DestroyPending() {
    while (!world.doomedNodes.empty() || !world.doomedComponents.empty()) {
        for (Component* component : std::exchange(world.doomedComponents, {})) {
            if (component) DestroyNow(*component);
        }
        for (Node* node : std::exchange(world.doomedNodes, {})) {
            if (node) node->DestroyNow();
        }
    }
}

void Lifecycle::DestroyScene() {
    // End hooks may leave new roots behind, which belong to the old scene too.
    while (true) {
        std::vector<Node*> going = world.roots;
        std::erase_if(going, [](const Node* root) { return root->m_persistent; });
        if (going.empty()) return;
        DestroyNow(going);
    }
}

// Everything that may still point at a dead component is cleared before the memory goes: first the
// routines, then the three hook lists.
void Lifecycle::FreeDestroyed() {
    if (world.destroyed.empty()) return;
    DropEndedRoutines();
    for (auto* list : {&world.fixedStep, &world.frame, &world.lateFrame}) {
        std::erase_if(*list, [](const Component* component) { return !component->IsAlive(); });
    }
    // The list is already empty when the destructors run, so they do not meet it half cleared.
    std::exchange(world.destroyed, {});
}

}  // namespace engine
