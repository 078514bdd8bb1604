#pragma once

// Internal to engine/behaviour.

#include "engine/behaviour/Task.h"

namespace engine {

/// Turns a tree's document into tasks. Everything here throws Error, naming the way to the task at fault.
class TreeBuilder {
public:
    /// Inlines sub-trees, gathers their variables, and checks the names of all tasks and fields.
    static TreeAsset Read(std::string_view name, const Value& document);
    static std::unique_ptr<Task> Build(const Value& json, BehaviourTree& tree);

    static void SetUp(Task& task);
    /// Ends the subscriptions of a tree that may still be in the middle of a tick.
    static void Silence(Task& task);
};

void RegisterGenericTasks();

}  // namespace engine
