/*
 * Reads operations written as Class.Operation from JSON and calls them on a matching component.
 * Names are checked on reading, so a misspelt one fails at load and not at the first call. The
 * receiver is looked up anew at each call, because nodes come and go in between.
 */
#include "engine/ui/Callbacks.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"

namespace engine {

std::vector<BoundOperation> BoundOperation::ReadAll(const Value& json, const FieldContext& context) {
    if (json.IsNull()) return {};
    if (!json.IsArray()) return {BoundOperation(json, context)};
    std::vector<BoundOperation> operations;
    for (const Value& item : json.Items()) operations.push_back(BoundOperation(item, context));
    return operations;
}

BoundOperation::BoundOperation(const Value& json, const FieldContext& context) : m_source(context.node) {
    if (json.IsObject()) json.RequireKeysIn({"call", "arg", "target"});
    const std::string& name = (json.IsObject() ? json["call"] : json).AsText();
    const std::size_t dot = name.find('.');
    if (dot == std::string::npos) throw Error("\"" + name + "\" is not of the form Class.Operation");
    m_class = FindComponentInfo(std::string_view(name).substr(0, dot));
    m_operation = name.substr(dot + 1);
    if (!m_class || !m_class->HasOperation(m_operation)) throw Error("unknown operation " + name);
    if (!json.IsObject()) return;

    m_argument = json["arg"];
    ReadField(json["target"], m_target, context);
    // A named target must already carry the component when it is read.
    if (m_target && !ReceiverOn(*m_target)) throw Error(m_target->Path() + " has no " + m_class->name);
}

Component* BoundOperation::FindReceiver() const {
    // Tests the id rather than the handle, so that a named target since destroyed gives null
    // instead of falling through to a search that could pick another node.
    if (m_target.Id() != 0) return m_target ? ReceiverOn(*m_target) : nullptr;
    Component* receiver = nullptr;
    // The nearest match wins, starting with the source node itself; active nodes of the scene are
    // tried only when no ancestor has one.
    for (const Node* node = m_source; node && !receiver; node = node->Parent()) receiver = ReceiverOn(*node);
    if (!receiver) Scene::VisitActive([&](Node& node) { return !(receiver = ReceiverOn(node)); });
    return receiver;
}

void BoundOperation::Call(const Value& value) const {
    if (Component* receiver = FindReceiver()) {
        // An argument from the JSON takes precedence over the caller's value; a null one counts as
        // not given.
        receiver->CallOperation(m_operation, m_argument.IsNull() ? value : m_argument);
    } else if (m_source) {  // An earlier operation of the same list may have closed the whole screen.
        throw Error(m_source->Path() + " finds no " + m_class->name + " to call " + m_operation + " on");
    }
}

Component* BoundOperation::ReceiverOn(const Node& node) const {
    for (const auto& component : node.Components()) {
        // Compares for the exact class, so a component whose Info is that of a derived class does
        // not match.
        if (component->Info() == m_class && component->IsAlive()) return component.get();
    }
    return nullptr;
}

}  // namespace engine
