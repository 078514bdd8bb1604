#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Fields.h"

namespace engine {

/// One variable, of the type that first asked for it.
class VariableSlot {
public:
    virtual ~VariableSlot() = default;
    /// A truth value, number, text or vector as JSON; for a node or other reference, whether it is set.
    virtual Value ToJson() const = 0;
    /// Null gives the type's default.
    virtual void Assign(const Value& json, const FieldContext& context) = 0;
    /// False when `other` is of another type.
    virtual bool CopyFrom(const VariableSlot& other) = 0;
};

template <class T>
class TypedSlot final : public VariableSlot {
public:
    Value ToJson() const override {
        if constexpr (std::is_enum_v<T>) {
            return static_cast<int>(value);
        } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
            return value;
        } else if constexpr (std::is_same_v<T, Vec3>) {
            return Value::Array({value.x, value.y, value.z});
        } else if constexpr (requires { static_cast<bool>(value); }) {
            return static_cast<bool>(value);
        } else {
            return {};
        }
    }
    void Assign(const Value& json, const FieldContext& context) override {
        if (json.IsNull()) {
            value = T{};
        } else if constexpr (requires { ReadField(json, value, context); }) {
            ReadField(json, value, context);
        } else {
            throw Error("a variable of this type can only be given null");
        }
    }
    bool CopyFrom(const VariableSlot& other) override {
        const auto* same = dynamic_cast<const TypedSlot*>(&other);
        if (same) value = same->value;
        return same != nullptr;
    }

    T value{};
};

/// The named variables of one tree, or the global ones of all trees. Only declared names exist.
class Blackboard {
public:
    static Blackboard& Global();

    /// Keeps an earlier declaration of the same name. `initial` is read once the variable's type is known.
    void Declare(const std::string& name, const Value& initial);
    bool Has(std::string_view name) const { return m_entries.contains(name); }

    /// Throws Error for an undeclared name, or one already in use with another type.
    template <class T>
    std::shared_ptr<TypedSlot<T>> Slot(std::string_view name, const FieldContext& context = {}) {
        Entry& entry = Find(name);
        if (!entry.slot) Fill(entry, std::make_shared<TypedSlot<T>>(), context);
        auto typed = std::dynamic_pointer_cast<TypedSlot<T>>(entry.slot);
        if (!typed) ThrowOtherType(name, typeid(T));
        return typed;
    }
    template <class T>
    T& Get(std::string_view name) {
        return Slot<T>(name)->value;
    }
    /// For the generic tasks: a variable that has no type yet takes that of its initial value.
    VariableSlot& Untyped(std::string_view name);

private:
    struct Entry {
        Value initial;
        std::shared_ptr<VariableSlot> slot;
    };

    Entry& Find(std::string_view name);
    static void Fill(Entry& entry, std::shared_ptr<VariableSlot> slot, const FieldContext& context);
    [[noreturn]] static void ThrowOtherType(std::string_view name, const std::type_info& wanted);

    std::map<std::string, Entry, std::less<>> m_entries;
};

}  // namespace engine
