#include "engine/scene/Scene.h"

#include <fmt/format.h>

#include <set>

#include "engine/animation/Model.h"
#include "engine/base/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preload.h"
#include "engine/platform/Resources.h"
#include "engine/scene/DefinitionReader.h"
#include "engine/scene/Lifecycle.h"
#include "engine/services/Scheduler.h"

namespace engine {
namespace {

/// An asynchronous load takes this many frames, over which it spreads what is left to preload. Going by frames rather
/// than by the clock keeps a run the same on every machine.
constexpr int kLoadFrames = 12;

struct PendingLoad {
    std::string name;
    std::shared_ptr<SceneLoad> report;  ///< Null for a load that is done in one go.
    int frames = 0;
};

struct SceneState {
    std::string name;
    std::optional<PendingLoad> pending;
    /// Nodes point into these, also the nodes that outlive their scene.
    std::map<std::string, std::unique_ptr<NodeDefinition>> definitions;
};

SceneState& state = *new SceneState;

std::string FileOf(const std::string& name) {
    return Resources::Describe(Resources::kScene, name);
}

void CollectDefinitionsInUse(const Node& node, std::set<const NodeDefinition*>& used) {
    used.insert(Lifecycle::DefinitionOf(node));
    for (const Node* child : node.Children()) CollectDefinitionsInUse(*child, used);
}

bool IsAnyUsed(const NodeDefinition& definition, const std::set<const NodeDefinition*>& used) {
    return used.contains(&definition) || std::ranges::any_of(definition.children, [&](const NodeDefinition& child) {
               return IsAnyUsed(child, used);
           });
}

/// Frees what only earlier scenes needed.
void ReleaseUnused() {
    std::set<const NodeDefinition*> used;
    for (const Node* root : Scene::Roots()) CollectDefinitionsInUse(*root, used);
    std::erase_if(state.definitions, [&](const auto& entry) { return !IsAnyUsed(*entry.second, used); });
    Model::ReleaseUnused();
}

const NodeDefinition& DefinitionOf(const std::string& name) {
    if (!state.definitions.contains(name)) {
        const auto document = Resources::ReadJson(Resources::kScene, name);
        if (!document) throw Error(FileOf(name) + " is missing");
        state.definitions.emplace(name, std::make_unique<NodeDefinition>(ReadDefinition(*document, name)));
    }
    return *state.definitions[name];
}

/// True once it is time to switch, which is a frame after progress reaches 1, so that a bar is seen full.
bool DoSomeWork(PendingLoad& load) {
    if (!load.report || load.frames == kLoadFrames) return true;
    if (load.frames == 0) ReleaseUnused();
    Preload::RunShare(1.f / (kLoadFrames - load.frames));
    load.report->progress = static_cast<float>(++load.frames) / kLoadFrames;
    return false;
}

void SwitchTo(const std::string& name, const NodeDefinition& definition) {
    Lifecycle::DestroyScene();
    Scheduler::CancelAll();
    state.name = name;

    std::vector<Node*> roots;
    for (const NodeDefinition& root : definition.children) roots.push_back(Lifecycle::Build(root, nullptr));
    for (Node* root : roots) Lifecycle::SetFields(*root, FileOf(name));
    Lifecycle::Refresh(roots);
}

bool Visit(Node& node, const std::function<bool(Node&)>& visit) {
    if (!node.IsActive()) return true;
    return visit(node) && std::ranges::all_of(node.Children(), [&](Node* child) { return Visit(*child, visit); });
}

/// Whether the last names on the way down to `node` spell `path`.
bool EndsWithPath(const Node& node, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (node.Name() != path.substr(slash + 1)) return false;
    if (slash == std::string_view::npos) return true;
    if (slash == 0) return !node.Parent();
    return node.Parent() && EndsWithPath(*node.Parent(), path.substr(0, slash));
}

template <class Test>
Node* FindFirst(Test test) {
    Node* found = nullptr;
    Scene::VisitActive([&](Node& node) { return !(found = test(node) ? &node : nullptr); });
    return found;
}

}  // namespace

bool AdvanceSceneLoad() {
    if (!state.pending) return false;
    const std::string name = state.pending->name;
    const NodeDefinition* definition = nullptr;
    try {
        if (!DoSomeWork(*state.pending)) return false;
        definition = &DefinitionOf(name);
    } catch (const std::exception& error) {
        // Without its scene the game cannot go on: it would wait on the screen it has, or have nothing to show.
        const std::string_view reason = error.what();
        const std::string file = FileOf(name);
        Platform::Fail(reason.starts_with(file) ? std::string(reason) : fmt::format("{}: {}", file, reason));
        state.pending.reset();
        return false;
    }
    if (state.pending->report) state.pending->report->done = true;
    state.pending.reset();
    SwitchTo(name, *definition);
    return true;
}

const std::string& Scene::Name() {
    return state.name;
}

void Scene::Load(std::string_view name) {
    state.pending = PendingLoad{std::string(name)};
}

void Scene::Load(int index) {
    Guarded("scenes.json", [&] {
        Load(Resources::ReadJson(Resources::kDocument, "scenes").value_or(Value())["order"].At(index).AsText());
    });
}

std::shared_ptr<const SceneLoad> Scene::LoadAsync(std::string_view name) {
    state.pending = PendingLoad{std::string(name), std::make_shared<SceneLoad>()};
    return state.pending->report;
}

bool Scene::Exists(std::string_view name) {
    return Resources::Exists(Resources::kScene, name);
}

const std::vector<Node*>& Scene::Roots() {
    return Lifecycle::Roots();
}

void Scene::VisitActive(const std::function<bool(Node&)>& visit) {
    for (Node* root : Roots()) {
        if (!Visit(*root, visit)) return;
    }
}

Node* Scene::Find(std::string_view path) {
    return FindFirst([&](const Node& node) { return EndsWithPath(node, path); });
}

Node* Scene::FindWithTag(std::string_view tag) {
    return FindFirst([&](const Node& node) { return node.Tag() == tag; });
}

std::vector<Node*> Scene::FindAllWithTag(std::string_view tag) {
    std::vector<Node*> found;
    VisitActive([&](Node& node) {
        if (node.Tag() == tag) found.push_back(&node);
        return true;
    });
    return found;
}

}  // namespace engine
