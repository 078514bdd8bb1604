#pragma once

#include <functional>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/scene/Routine.h"
#include "engine/services/EventBus.h"

namespace engine {

class Node;
class Value;
enum class Keep;
struct ComponentInfo;
template <class T>
class ComponentType;

/// A touch between two colliders, as one of them sees it.
struct Contact {
    Node* other = nullptr;  ///< The other collider's own node.
    Vec3 point{0};
    Vec3 normal{0, 1, 0};
};

/// Behaviour attached to a node. docs/engine/scenes.md gives the order of the hooks.
///
/// To appear in JSON a class is registered (ComponentType.h) and lists its fields and operations in
/// `static void Describe(engine::ComponentType<Class>&)`. Its subscriptions, delayed calls and routines end with it.
class Component : public Listener {
public:
    /// Valid from before the fields are read until the component's memory is freed, so also after its destruction.
    Node* GetNode() const { return m_node; }
    /// Null for a class that is not registered.
    const ComponentInfo* Info() const { return m_info; }

    /// A disabled component misses frame hooks, but keeps its handlers, delayed calls and routines.
    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    /// Enabled and on an active node: between OnEnable and OnDisable.
    bool IsRunning() const { return m_running; }

    /// Removes this component alone, at the end of the frame.
    void DestroyComponent();
    /// Removes this component alone, running its hooks at once.
    void DestroyComponentNow();

    /// Calls a registered operation; false when the class has none of that name.
    bool CallOperation(std::string_view name, const Value& argument);

    /// Calls a member function or callable after `delay` game seconds, even if the node is hidden by then.
    template <class Call>
    void CallLater(std::string_view name, float delay, Call call) {
        AddCall(name, delay, -1, [this, call = std::move(call)]() mutable { this->Dispatch(call); });
    }
    template <class Call>
    void CallRepeating(std::string_view name, float delay, float period, Call call) {
        AddCall(name, delay, std::max(period, 0.f), [this, call = std::move(call)]() mutable { this->Dispatch(call); });
    }
    void CancelCalls(std::string_view name);
    void CancelAllCalls();
    bool IsCallPending(std::string_view name) const;

    /// Runs the routine's first step now. `name` is only needed to stop it.
    void StartRoutine(Routine routine, std::string_view name = {});
    void StopRoutines(std::string_view name);
    void StopAllRoutines();

protected:
    /// Once, when the node is first active; all nodes and fields of its template or scene are in place.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once per life, before the first OnFrame and before being drawn.
    virtual void OnFirstFrame() {}
    virtual void OnDisable() {}
    /// Only after OnCreate. Handles to everything that goes with it are still valid here.
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(const Contact&) {}
    virtual void OnTriggerStay(const Contact&) {}
    virtual void OnTriggerExit(const Contact&) {}
    virtual void OnCollision(const Contact&) {}
    /// Also called once with true after OnFirstFrame.
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}
    /// The node has a new parent. Unlike the other hooks, this one also runs before OnCreate.
    virtual void OnParentChanged(Keep) {}

private:
    friend class Lifecycle;

    // The defaults take the component off that hook's list, which is why an override cannot call them.
    virtual void OnFixedStep() { m_wantsFixedStep = false; }
    virtual void OnFrame() { m_wantsFrame = false; }
    virtual void OnLateFrame() { m_wantsLateFrame = false; }

    void AddCall(std::string_view name, float delay, float period, std::function<void()> call);

    Node* m_node = nullptr;
    const ComponentInfo* m_info = nullptr;
    bool m_enabled = true;
    bool m_created = false;
    bool m_running = false;
    bool m_started = false;
    bool m_destroying = false;
    bool m_wantsFixedStep = true;
    bool m_wantsFrame = true;
    bool m_wantsLateFrame = true;
};

}  // namespace engine
