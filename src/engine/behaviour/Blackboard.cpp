/*
 * Stores variables by name and gives each its typed slot only on first use. Declare records just
 * the initial value; Slot<T> or Untyped later creates the slot, and Fill reads the initial value
 * into it. From then on the type is fixed.
 */
#include "engine/behaviour/Blackboard.h"

#include <fmt/format.h>

#include "engine/base/Strings.h"

namespace engine {
namespace {

std::shared_ptr<VariableSlot> SlotFor(const Value& initial) {
    if (initial.IsBool()) return std::make_shared<TypedSlot<bool>>();
    // Must come before IsNumber, which is true for integers too. Null and objects fall through to
    // a node handle.
    if (initial.IsInteger()) return std::make_shared<TypedSlot<int>>();
    if (initial.IsNumber()) return std::make_shared<TypedSlot<float>>();
    if (initial.IsText()) return std::make_shared<TypedSlot<std::string>>();
    if (initial.IsArray()) return std::make_shared<TypedSlot<Vec3>>();
    return std::make_shared<TypedSlot<Handle<Node>>>();
}

}  // namespace

Blackboard& Blackboard::Global() {
    static auto& global = *new Blackboard;
    return global;
}

void Blackboard::Declare(const std::string& name, const Value& initial) {
    m_entries.try_emplace(name, initial);
}

VariableSlot& Blackboard::Untyped(std::string_view name) {
    Entry& entry = Find(name);
    if (!entry.slot) Fill(entry, SlotFor(entry.initial), {});
    return *entry.slot;
}

Blackboard::Entry& Blackboard::Find(std::string_view name) {
    const auto found = m_entries.find(name);
    if (found == m_entries.end()) throw Error(fmt::format("the variable \"{}\" is not declared", name));
    return found->second;
}

void Blackboard::Fill(Entry& entry, std::shared_ptr<VariableSlot> slot, const FieldContext& context) {
    // Assigning comes first: if the initial value does not suit the type, this throws and the
    // entry stays without a slot, hence without a type.
    slot->Assign(entry.initial, context);
    entry.slot = std::move(slot);
}

void Blackboard::ThrowOtherType(std::string_view name, const std::type_info& wanted) {
    throw Error(fmt::format("the variable \"{}\" is not a {}", name, TypeName(wanted)));
}

}  // namespace engine
