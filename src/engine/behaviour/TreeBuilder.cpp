/*
 * Resolves a tree's document into a plain form, builds tasks from that form and drives them while
 * they run. Tasks are first entered in one registry by name, which both reading and building
 * consult. Reading inlines included trees, gathers their variables into one asset and rejects
 * unknown names, so building can look names up unchecked and must only be given what reading
 * produced. Building, setting up, silencing and aborting then descend from a task to its children.
 */
#include "engine/behaviour/TreeBuilder.h"

#include <fmt/format.h>

#include "engine/platform/Resources.h"

namespace engine {
namespace {

// The root document has depth 0, so 24 nested includes pass and the 25th throws. This limit is all
// that ends a circle of includes.
constexpr int kMaxIncludeDepth = 24;

// Never freed, so entries stay valid during static destruction. A map also keeps its entries in
// place as it grows, which the TaskInfo references and each task's m_name rely on.
std::map<std::string, TaskInfo, std::less<>>& Tasks() {
    static auto& tasks = *new std::map<std::string, TaskInfo, std::less<>>;
    return tasks;
}

// The first value for a name wins. An including tree adds its variables before its sub-trees are
// read, so its value overrides theirs.
void AddVariables(Value& all, const Value& more) {
    for (std::size_t i = 0; i < more.Keys().size(); ++i) {
        if (!all.Find(more.Keys()[i])) all.Set(more.Keys()[i], more.At(i));
    }
}

Value Normalise(const Value& json, TreeAsset& asset, int depth);

Value ReadDocument(const Value& document, const Value& arguments, TreeAsset& asset, int depth) {
    if (depth > kMaxIncludeDepth) throw Error("trees include each other in a circle");
    const Value tree = ApplyParameters(document, arguments);
    tree.RequireKeysIn({"note", "variables", "globals", "root"});
    AddVariables(asset.variables, tree["variables"]);
    AddVariables(asset.globals, tree["globals"]);
    return Normalise(tree["root"], asset, depth);
}

Value Include(const Value& json, TreeAsset& asset, int depth) {
    if (!json.IsText()) json.RequireKeysIn({"tree", "with", "note"});
    const std::string& name = json.IsText() ? json.AsText() : json["tree"].AsText();
    const auto document = Resources::ReadJson(Resources::kTree, name);
    if (!document) throw Error("there is no tree \"" + name + '"');
    // Each level puts its own document in front of the message, so the text leads from the
    // outermost tree inwards.
    try {
        return ReadDocument(*document, json["with"], asset, depth + 1);
    } catch (const Error& error) {
        throw Error(Resources::Describe(Resources::kTree, name) + ": " + error.what());
    }
}

/// The task's name and what follows it, from any of the ways of writing one.
std::pair<std::string, Value> SplitTask(const Value& json) {
    if (json.IsText()) return {json.AsText(), Value::Object()};
    Value task = json;
    // Removed before the count, so that {"note": ..., "Wait": {...}} still holds one task.
    task.Remove("note");
    if (!task.IsObject() || task.Size() != 1)
        throw Error(fmt::format("expected one task but found {:.80}", json.Dump()));
    Value body = task.At(0);
    // Shorthand for children only: {"Sequence": [a, b]} is read as {"Sequence": {"do": [a, b]}}.
    if (body.IsArray()) {
        body = Value::Object();
        body.Set("do", task.At(0));
    }
    return {task.Keys()[0], body};
}

/// Gives {"task", "fields", "children"}. The "if" tasks of a guard become a sequence that is its first child.
Value Normalise(const Value& json, TreeAsset& asset, int depth) {
    auto [name, fields] = SplitTask(json);
    // The included tree's root takes the place of this task, so no "Include" reaches Build or
    // needs registering.
    if (name == "Include") return Include(fields, asset, depth);
    try {
        const auto info = Tasks().find(name);
        if (info == Tasks().end()) throw Error("unknown task");
        if (!fields.IsObject()) throw Error("expected fields or children");

        Value children = Value::Array();
        // {"While": {"if": A, "do": [B]}} gets the children [Sequence[A], B]. The guard has to be
        // appended before the "do" list to stay at index 0.
        if (name == "While") {
            Value conditions;
            conditions.Set("Sequence", fields["if"].IsArray() ? fields["if"] : Value::Array({fields["if"]}));
            children.Append(Normalise(conditions, asset, depth));
            fields.Remove("if");
        }
        if (info->second.takesChildren) {
            if (!fields["do"].IsArray()) throw Error("needs a list of children");
            for (const Value& child : fields["do"].Items()) children.Append(Normalise(child, asset, depth));
            fields.Remove("do");
        }
        fields.Remove("note");
        // "if", "do" and "note" are gone by now, so what is left must be registered fields. Build
        // calls their setters without checking again.
        for (const std::string& field : fields.Keys()) {
            if (!info->second.fields.contains(field)) throw Error("unknown field \"" + field + '"');
        }

        Value task;
        task.Set("task", name);
        task.Set("fields", std::move(fields));
        task.Set("children", std::move(children));
        return task;
    } catch (const Error& error) {
        throw Error(name + ": " + error.what());
    }
}

}  // namespace

// A later field of the same name replaces the earlier one, so a Describe that calls Inherit first
// can redefine an inherited field.
void TaskInfo::AddField(const char* field, Setter setter) {
    fields[field] = std::move(setter);
}

TaskInfo& AddTaskInfo(const char* name) {
    const auto [entry, isNew] = Tasks().try_emplace(name);
    if (!isNew) throw Error("two tasks are named " + entry->first);
    entry->second.name = name;
    return entry->second;
}

TreeAsset TreeBuilder::Read(std::string_view name, const Value& document) {
    TreeAsset asset{std::string(name)};
    asset.root = ReadDocument(document, {}, asset, 0);
    return asset;
}

std::unique_ptr<Task> TreeBuilder::Build(const Value& json, BehaviourTree& tree) {
    const TaskInfo& info = Tasks().find(json["task"].AsText())->second;
    std::unique_ptr<Task> task = info.create();
    // Must precede the setters, because a field reaches the tree's variables and node through the
    // task.
    task->m_tree = &tree;
    task->m_name = &info.name;
    try {
        const Value& fields = json["fields"];
        for (std::size_t i = 0; i < fields.Size(); ++i) info.fields.find(fields.Keys()[i])->second(*task, fields.At(i));
        for (const Value& child : json["children"].Items()) task->m_children.push_back(Build(child, tree));
    } catch (const Error& error) {
        throw Error(info.name + ": " + error.what());
    }
    return task;
}

// A parent is set up before its children.
void TreeBuilder::SetUp(Task& task) {
    Guarded(*task.m_name, [&] { task.OnSetUp(); });
    for (const auto& child : task.m_children) SetUp(*child);
}

// Destroys nothing, so a tick in progress can still return through these tasks.
void TreeBuilder::Silence(Task& task) {
    task.UnlistenAll();
    task.Retire();
    for (const auto& child : task.m_children) Silence(*child);
}

Status Task::Run() {
    if (!IsAlive()) return Status::Failure;
    // Remains the result if Guarded returns without OnTick having finished.
    Status status = Status::Failure;
    Guarded(*m_name, [&] {
        if (!m_running) OnStart();
        status = OnTick();
    });
    // Set even when the task has just finished, since Abort returns early on a task that isn't
    // running and would miss children that are still running.
    m_running = true;
    if (status != Status::Running) Abort();
    return status;
}

void Task::Abort() {
    // Cleared before descending. The children of a task that isn't running are not visited.
    if (!std::exchange(m_running, false)) return;
    for (const auto& child : m_children) child->Abort();
}

}  // namespace engine
