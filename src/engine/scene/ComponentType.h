#pragma once

// Registration of component classes. Include this where Describe is defined or Register is called.

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/scene/Fields.h"

namespace engine {

/// What the engine knows of a registered component class.
struct ComponentInfo {
    using Setter = std::function<void(Component&, const Value&, const FieldContext&)>;
    using Operation = std::function<void(Component&, const Value& argument)>;

    void AddField(const char* field, Setter setter);
    void AddOperation(const char* operation, Operation call);
    bool HasOperation(std::string_view operation) const { return operations.contains(operation); }

    std::string name;
    std::unique_ptr<Component> (*create)() = nullptr;
    std::map<std::string, Setter, std::less<>> fields;
    std::map<std::string, Operation, std::less<>> operations;
};

/// Null for a class that is not registered.
const ComponentInfo* FindComponentInfo(std::string_view name);
const ComponentInfo* FindComponentInfo(const std::type_info& type);
ComponentInfo& AddComponentInfo(const char* name, const std::type_info& type);

/// Handed to T::Describe to list what JSON may set and call. Every component also has the field "enabled".
/// Fields are set in the order of the file, after all nodes and components exist and before any hook.
template <class T>
class ComponentType {
public:
    explicit ComponentType(ComponentInfo& info) : m_info(info) {}

    template <class Member, class Class>
    requires(!std::is_function_v<Member>) void Field(const char* name, Member Class::*member) {
        m_info.AddField(name, [member](Component& self, const Value& json, const FieldContext& context) {
            ReadField(json, static_cast<T&>(self).*member, context);
        });
    }
    /// A field that goes through a setter.
    template <class Class, class Argument>
    void Field(const char* name, void (Class::*setter)(Argument)) {
        m_info.AddField(name, [setter](Component& self, const Value& json, const FieldContext& context) {
            (static_cast<T&>(self).*setter)(ReadAs<std::decay_t<Argument>>(json, context));
        });
    }
    /// A field with a reader of its own: `void(T&, const Value&, const FieldContext&)`.
    template <class Reader>
    requires(!std::is_member_pointer_v<Reader>) void Field(const char* name, Reader reader) {
        m_info.AddField(name, [reader](Component& self, const Value& json, const FieldContext& context) {
            reader(static_cast<T&>(self), json, context);
        });
    }
    /// A field that is written as one of several names.
    template <class Member, class Class>
    void Choice(const char* name, Member Class::*member,
                std::initializer_list<std::pair<const char*, std::type_identity_t<Member>>> choices) {
        Field(name, [member, list = std::vector(choices)](T& self, const Value& json, const FieldContext&) {
            for (const auto& [text, choice] : list) {
                if (json.AsText() == text) return void(self.*member = choice);
            }
            throw Error("unknown choice " + json.Dump());
        });
    }

    /// An operation that buttons, clip events and host messages may call by name. It ignores an argument.
    template <class Result, class Class>
    void Operation(const char* name, Result (Class::*method)()) {
        m_info.AddOperation(name, [method](Component& self, const Value&) { (static_cast<T&>(self).*method)(); });
    }
    /// The argument is read like a field; a pointer to a node or component is given as a node reference.
    template <class Result, class Class, class Argument>
    void Operation(const char* name, Result (Class::*method)(Argument)) {
        m_info.AddOperation(name, [method](Component& self, const Value& json) {
            using Plain = std::decay_t<Argument>;
            using Stored = std::conditional_t<std::is_pointer_v<Plain>, Handle<std::remove_pointer_t<Plain>>, Plain>;
            (static_cast<T&>(self).*method)(ReadAs<Stored>(json, {self.GetNode()}));
        });
    }

    /// Takes over a base class's fields and operations.
    template <class Base>
    void Inherit() {
        ComponentType<Base> base(m_info);
        Base::Describe(base);
    }

private:
    ComponentInfo& m_info;
};

/// Makes T available to JSON under `name`. Describe is optional.
template <class T>
void Register(const char* name) {
    ComponentInfo& info = AddComponentInfo(name, typeid(T));
    info.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    ComponentType<T> type(info);
    if constexpr (requires { T::Describe(type); }) T::Describe(type);
}

}  // namespace engine
