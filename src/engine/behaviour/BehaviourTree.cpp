/*
 * Loads tree assets, turns them into running tasks and ticks those from the frame loop.
 * TreeAsset::Load caches each document by name; SetAsset declares its variables and builds the
 * tasks, and the first Tick sets them up before running them. Components are in the shared `trees`
 * list only between OnEnable and OnDisable, and the system registered for Phase::Trees walks that
 * list.
 */
#include "engine/behaviour/BehaviourTree.h"

#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/behaviour/TreeBuilder.h"
#include "engine/platform/Resources.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/RunningList.h"

namespace engine {
namespace {

RunningList<BehaviourTree> trees;

void DeclareAll(Blackboard& board, const Value& variables) {
    for (std::size_t i = 0; i < variables.Size(); ++i) board.Declare(variables.Keys()[i], variables.At(i));
}

void LogTreeError(std::string_view name, const Error& error) {
    LogError(Resources::Describe(Resources::kTree, name) + ": " + error.what());
}

}  // namespace

const TreeAsset* TreeAsset::Load(std::string_view name) {
    // Never freed, and map entries do not move, so the returned pointers stay valid. A name that
    // failed keeps its empty entry: later calls return null without reading or logging again.
    // Names differing only in ASCII case share an entry.
    static auto& loaded = *new std::map<std::string, std::optional<TreeAsset>>;
    const auto [entry, isNew] = loaded.try_emplace(ToLower(name));
    try {
        const auto document = isNew ? Resources::ReadJson(Resources::kTree, name) : std::nullopt;
        if (document) entry->second = TreeBuilder::Read(name, *document);
    } catch (const Error& error) {
        LogTreeError(name, error);
    }
    return entry->second ? &*entry->second : nullptr;
}

void BehaviourTree::Describe(ComponentType<BehaviourTree>& type) {
    type.Field("tree", [](BehaviourTree& self, const Value& json, const FieldContext&) {
        const TreeAsset* asset = TreeAsset::Load(json.AsText());
        if (!asset) throw Error("cannot load the tree " + json.Dump());
        self.SetAsset(asset);
    });
}

BehaviourTree::BehaviourTree() = default;

BehaviourTree::~BehaviourTree() = default;

void BehaviourTree::SetAsset(const TreeAsset* asset) {
    // m_root is emptied before the old tasks are silenced, so the component no longer holds them
    // while Silence runs.
    if (m_root) TreeBuilder::Silence(*std::exchange(m_root, nullptr));
    m_asset = asset;
    m_variables = {};
    m_setUp = false;
    if (!asset) return;
    DeclareAll(m_variables, asset->variables);
    DeclareAll(Blackboard::Global(), asset->globals);
    try {
        // If building throws, m_root stays null and Tick does nothing, though the asset and its
        // variables remain set.
        m_root = TreeBuilder::Build(asset->root, *this);
    } catch (const Error& error) {
        LogTreeError(asset->name, error);
    }
}

bool BehaviourTree::Has(std::string_view name) const {
    return m_variables.Has(name) || Blackboard::Global().Has(name);
}

Blackboard& BehaviourTree::BoardOf(std::string_view name) {
    // A tree's own variable hides a global one of the same name. Undeclared names also go to the
    // global board, whose lookup throws.
    return m_variables.Has(name) ? m_variables : Blackboard::Global();
}

void BehaviourTree::OnEnable() {
    trees.Add(this);
}

void BehaviourTree::OnDisable() {
    trees.Remove(this);
}

void BehaviourTree::OnDestroy() {
    SetAsset(nullptr);
}

void BehaviourTree::Tick() {
    // Our own share keeps the tasks in memory should one of them replace the tree.
    const std::shared_ptr<Task> root = m_root;
    if (!root) return;
    // The flag is raised before SetUp runs. Should a hook call SetAsset, the flag is cleared again
    // and the new tasks get their own SetUp on the next tick.
    if (!std::exchange(m_setUp, true)) TreeBuilder::SetUp(*root);
    root->Run();
}

void RegisterBehaviourComponents() {
    Register<BehaviourTree>("BehaviourTree");
    RegisterGenericTasks();
    FrameLoop::AddSystem(Phase::Trees, [] {
        // With the time scale at 0 the frame has no length, and no tree is ticked.
        if (Time::Delta() == 0) return;
        trees.ForEach("BehaviourTree", [](BehaviourTree& tree) { tree.Tick(); });
    });
}

}  // namespace engine
