#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/behaviour/Blackboard.h"
#include "engine/scene/Component.h"

namespace engine {

class Task;

/// A tree from assets/trees with its sub-trees included (docs/engine/trees.md). It lasts for the whole run.
struct TreeAsset {
    /// Null when there is no such file; null and a logged error when it is malformed.
    static const TreeAsset* Load(std::string_view name);

    std::string name;
    Value variables = Value::Object();
    Value globals = Value::Object();
    Value root;
};

/// Ticks a tree once a frame while enabled and game time runs, and starts it again whenever its root finishes.
class BehaviourTree : public Component {
public:
    static void Describe(ComponentType<BehaviourTree>& type);

    BehaviourTree();
    ~BehaviourTree() override;

    const TreeAsset* Asset() const { return m_asset; }
    /// Makes fresh tasks and variables (none for null), also for the asset already in use; a task may call this.
    /// The tasks' OnSetUp hooks run before the first tick.
    void SetAsset(const TreeAsset* asset);

    /// Whether the tree or the global blackboard declares the name.
    bool Has(std::string_view name) const;
    /// The tree's own variable, or else the global one. Throws Error for an unknown name or the wrong type.
    template <class T>
    T& Get(std::string_view name) {
        return BoardOf(name).Slot<T>(name, {GetNode()})->value;
    }
    /// Does nothing when the variable is not declared.
    template <class T>
    void Set(std::string_view name, T value) {
        if (Has(name)) Get<T>(name) = std::move(value);
    }
    Blackboard& BoardOf(std::string_view name);

private:
    friend void RegisterBehaviourComponents();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Tick();

    const TreeAsset* m_asset = nullptr;
    Blackboard m_variables;
    std::shared_ptr<Task> m_root;
    bool m_setUp = false;
};

void RegisterBehaviourComponents();

}  // namespace engine
