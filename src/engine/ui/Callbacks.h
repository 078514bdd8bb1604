#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/scene/Node.h"

namespace engine {

struct FieldContext;

/// A component's operation, named in a file as "Class.Operation" or {"call": ..., "arg": ..., "target": ...}.
class BoundOperation {
public:
    /// One, a list, or null for none. Throws Error for an unknown class or operation.
    static std::vector<BoundOperation> ReadAll(const Value& json, const FieldContext& context);

    /// On the given target; else on the node that holds the binding, its nearest ancestor, or any active node.
    Component* FindReceiver() const;
    /// `value` is passed unless the file gave an argument. Throws Error when there is no receiver.
    void Call(const Value& value) const;

private:
    BoundOperation(const Value& json, const FieldContext& context);
    Component* ReceiverOn(const Node& node) const;

    const ComponentInfo* m_class = nullptr;
    std::string m_operation;
    Value m_argument;
    Handle<Node> m_source;
    Handle<Node> m_target;
};

/// What a control calls when something happens to it: the operations bound in its file, then listeners added by code.
template <class... Args>
class Callbacks {
public:
    /// The listener is dropped when its owner is destroyed.
    void Add(Component* owner, std::function<void(Args...)> listener) {
        m_listeners.push_back({owner, std::move(listener)});
    }
    bool IsEmpty() const { return m_operations.empty() && m_listeners.empty(); }

    void operator()(Args... args) const {
        // A call may add or remove listeners.
        const Callbacks snapshot = *this;
        for (const BoundOperation& operation : snapshot.m_operations) {
            Guarded("a control's operation", [&] { operation.Call(Value(args...)); });
        }
        for (const Entry& entry : snapshot.m_listeners) {
            if (entry.owner) Guarded("a control's listener", [&] { entry.listener(args...); });
        }
    }

    friend void ReadField(const Value& json, Callbacks& field, const FieldContext& context) {
        field.m_operations = BoundOperation::ReadAll(json, context);
    }

private:
    struct Entry {
        Handle<Component> owner;
        std::function<void(Args...)> listener;
    };

    std::vector<BoundOperation> m_operations;
    std::vector<Entry> m_listeners;
};

}  // namespace engine
