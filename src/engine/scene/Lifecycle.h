#pragma once

// Internal to engine/scene.

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

namespace engine {

/// Builds and ends nodes and components and runs their hooks. Hooks may create, hide, move and destroy anything, so
/// every step here works on a copy of its list and looks at the state again after each hook.
class Lifecycle {
public:
    static std::vector<Node*>& Roots();

    /// Makes the nodes and components of a definition, all dormant. SetFields and Refresh complete them.
    static Node* Build(const NodeDefinition& definition, Node* parent);
    /// `file` names the source in errors.
    static void SetFields(Node& node, std::string_view file);
    static const NodeDefinition* DefinitionOf(const Node& node) { return node.m_definition; }
    static void SetActiveSelf(Node& node, bool active) { node.m_activeSelf = active; }
    static Component* Attach(Node& node, std::unique_ptr<Component> component);

    /// Brings activity in line with the switches and the hierarchy, running the hooks that this calls for.
    static void Refresh(std::span<Node* const> nodes);
    static void Refresh(Component& component);
    static void ReportNewParent(Node& node, Keep keep);
    static void ReportContact(Node& node, ContactKind kind, const Contact& contact);

    static void RunFirstFrames();
    static void RunFixedSteps();
    static void RunFrames();
    static void RunLateFrames();
    static void RunFocus(bool focused);
    static void RunQuit();

    static void DestroyNow(std::span<Node* const> nodes);
    static void DestroyNow(Component& component);
    static void DestroyLater(Node& node);
    static void DestroyLater(Component& component);
    static void DestroyPending();
    /// Destroys every root that is not kept across scenes.
    static void DestroyScene();
    static void FreeDestroyed();

private:
    using Hook = void (Component::*)();

    template <class Action>
    static void Call(Component& component, Action&& action);
    static void RunList(std::vector<Component*>& list, Hook hook, bool Component::*wanted);
    static void SpreadActivity(Node& node, std::vector<Component*>& affected);
    static std::vector<Component*> CreatedComponents();
    static void RunEndHooks(Component& component);
    static void RunEndHooks(Node& node);
    static void Retire(Node& node);
};

/// The components' delayed calls and routines.
void RunDelayedCalls();
void RunRoutines();
void DropEndedRoutines();

/// Carries out a scene load that has been asked for, or takes an asynchronous one a step further.
/// True when the scene has changed.
bool AdvanceSceneLoad();

}  // namespace engine
