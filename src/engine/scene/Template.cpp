/*
 * Turns template definitions into live nodes in two phases: the tree is built and its fields set
 * while no hook has run, then Lifecycle::Refresh wakes it. What the hooks should already find in
 * place, such as a world pose, is applied between the two. Loaded templates are cached by path and
 * kept for the whole run.
 */
#include "engine/scene/Template.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/platform/Resources.h"
#include "engine/scene/DefinitionReader.h"
#include "engine/scene/Lifecycle.h"

namespace engine {
namespace {

/// A copy with its fields set, on which no hook has run yet.
Node* BuildDormant(const Template& source, Node* parent) {
    Node* node = Lifecycle::Build(source.Root(), parent);
    Lifecycle::SetFields(*node, Resources::Describe(Resources::kTemplate, source.Path()));
    // A root already named "Lamp(Clone)" keeps its name, so the suffix is not doubled.
    node->SetName(node->Name().ends_with(kCopySuffix) ? node->Name() : node->Name() + std::string(kCopySuffix));
    return node;
}

Node* Awaken(Node* node) {
    Lifecycle::Refresh({&node, 1});
    return node;
}

}  // namespace

const Template* Template::Load(std::string_view path) {
    static auto& loaded = *new std::map<std::string, const Template*>;
    // The entry is made before the file is read, so a failed load stays null and later calls
    // return that without reading again. Paths that differ only in case share one entry.
    const auto [entry, isNew] = loaded.try_emplace(ToLower(path));
    if (!isNew) return entry->second;
    try {
        if (const auto document = Resources::ReadJson(Resources::kTemplate, path)) {
            entry->second = FromJson(path, *document);
        }
    } catch (const Error& error) {
        LogError(error.what());
    }
    return entry->second;
}

const Template* Template::FromJson(std::string_view path, const Value& document) {
    // Nodes point into their definitions, so no template is ever freed.
    static auto& all = *new std::vector<std::unique_ptr<Template>>;
    try {
        return all.emplace_back(new Template(std::string(path), ReadDefinition(document, path))).get();
    } catch (const std::exception& error) {
        throw Error(Resources::Describe(Resources::kTemplate, path) + ": " + error.what());
    }
}

Node* Instantiate(const Template* source, Node* parent) {
    return source ? Awaken(BuildDormant(*source, parent)) : nullptr;
}

Node* Instantiate(const Template* source, const Vec3& position, const Quat& rotation, Node* parent) {
    if (!source) return nullptr;
    Node* node = BuildDormant(*source, parent);
    node->SetPosition(position);
    node->SetRotation(rotation);
    return Awaken(node);
}

Node* Instantiate(std::string_view templatePath, Node* parent) {
    const Template* source = Template::Load(templatePath);
    // Logged on every call, whereas Load gives the reason for a malformed file only on its first
    // attempt.
    if (!source) LogError("cannot load " + Resources::Describe(Resources::kTemplate, templatePath));
    return Instantiate(source, parent);
}

Node* InstantiateInactive(const Template* source, Node* parent) {
    if (!source) return nullptr;
    Node* node = BuildDormant(*source, parent);
    Lifecycle::SetActiveSelf(*node, false);
    return node;
}

Node* Duplicate(const Node* original, Node* parent) {
    if (!original) return nullptr;
    // Starts from the definition, so component fields changed at run time are not carried over.
    // Only the root's own state is copied below.
    Node* node = Lifecycle::Build(*Lifecycle::DefinitionOf(*original), parent);
    Lifecycle::SetFields(*node, "a copy of " + original->Path());
    node->SetName(original->Name() + std::string(kCopySuffix));
    node->SetLocalPose(original->LocalPosition(), original->LocalRotation());
    node->SetLocalScale(original->LocalScale());
    Lifecycle::SetActiveSelf(*node, original->IsActiveSelf());
    return Awaken(node);
}

}  // namespace engine
