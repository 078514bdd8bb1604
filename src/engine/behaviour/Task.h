#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/behaviour/BehaviourTree.h"

namespace engine {

enum class Status { Failure, Success, Running };

inline Status SucceedIf(bool condition) {
    return condition ? Status::Success : Status::Failure;
}

/// A task's field that holds a constant or, written as "@name" in the tree, stands for that variable.
template <class T>
class Bound {
public:
    Bound(T initial = {}) : m_slot(std::make_shared<TypedSlot<T>>()) { m_slot->value = std::move(initial); }

    T& operator*() const { return m_slot->value; }
    T* operator->() const { return &m_slot->value; }

    void Read(const Value& json, BehaviourTree& tree) {
        const FieldContext context{tree.GetNode()};
        if (json.IsText() && json.AsText().starts_with('@')) {
            const std::string name = json.AsText().substr(1);
            m_slot = tree.BoardOf(name).template Slot<T>(name, context);
        } else {
            m_slot->Assign(json, context);
        }
    }

private:
    std::shared_ptr<TypedSlot<T>> m_slot;
};

/// One step of a behaviour tree. Its subscriptions end when the tree is rebuilt or destroyed.
class Task : public Listener {
public:
    /// Starts the task unless it is running, then ticks it.
    Status Run();
    /// Leaves a running task, so that its next Run starts it again.
    void Abort();

    BehaviourTree& Tree() const { return *m_tree; }
    Node* GetNode() const { return m_tree->GetNode(); }

protected:
    /// Once, before the tree's first tick.
    virtual void OnSetUp() {}
    /// Every time the task is entered.
    virtual void OnStart() {}
    virtual Status OnTick() { return Status::Success; }

    const std::vector<std::unique_ptr<Task>>& Children() const { return m_children; }

private:
    friend class TreeBuilder;

    BehaviourTree* m_tree = nullptr;
    std::vector<std::unique_ptr<Task>> m_children;
    const std::string* m_name = nullptr;
    bool m_running = false;
};

struct TaskInfo {
    using Setter = std::function<void(Task&, const Value&)>;

    void AddField(const char* field, Setter setter);

    std::string name;
    std::function<std::unique_ptr<Task>()> create;
    std::map<std::string, Setter, std::less<>> fields;
    bool takesChildren = false;
};

TaskInfo& AddTaskInfo(const char* name);

/// Handed to `static void T::Describe(TaskType<T>&)` to list the fields that a tree may set.
template <class T>
class TaskType {
public:
    explicit TaskType(TaskInfo& info) : m_info(info) {}

    /// A Bound<> member takes a constant or a variable; any other member takes a constant.
    template <class Member, class Class>
    void Field(const char* name, Member Class::*member) {
        m_info.AddField(name, [member](Task& task, const Value& json) {
            Member& field = static_cast<T&>(task).*member;
            if constexpr (requires { field.Read(json, task.Tree()); }) {
                field.Read(json, task.Tree());
            } else {
                ReadField(json, field, FieldContext{task.GetNode()});
            }
        });
    }

    /// An enumeration that is written by name; `names` lists those of its values from 0 up.
    template <class Member, class Class>
    void Choice(const char* name, Member Class::*member, std::vector<const char*> names) {
        m_info.AddField(name, [member, names = std::move(names)](Task& task, const Value& json) {
            const auto found = std::ranges::find(names, json.AsText());
            if (found == names.end()) throw Error("unknown choice " + json.Dump());
            static_cast<T&>(task).*member = static_cast<Member>(found - names.begin());
        });
    }

    template <class Base>
    void Inherit() {
        TaskType<Base> base(m_info);
        Base::Describe(base);
    }

private:
    TaskInfo& m_info;
};

/// Makes T available to trees under `name`. Describe is optional. `arguments` go to the constructor, so that one class
/// can serve a family of names.
template <class T, class... Arguments>
TaskInfo& RegisterTask(const char* name, Arguments... arguments) {
    TaskInfo& info = AddTaskInfo(name);
    info.create = [arguments...]() -> std::unique_ptr<Task> { return std::make_unique<T>(arguments...); };
    TaskType<T> type(info);
    if constexpr (requires { T::Describe(type); }) T::Describe(type);
    return info;
}

}  // namespace engine
