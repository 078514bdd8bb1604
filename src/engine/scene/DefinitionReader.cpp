/*
 * Turns the JSON of a scene or template into a tree of node definitions. A node is built up in a
 * fixed order: base template, model nodes, its own keys, children, then overrides, so that later
 * steps can change what earlier ones made. Base files go through the same steps recursively.
 * Errors gain the name of each enclosing node or file on their way out.
 */
#include "engine/scene/DefinitionReader.h"

#include <fmt/format.h>

#include <set>

#include "engine/animation/Model.h"
#include "engine/base/Strings.h"
#include "engine/platform/Resources.h"
#include "engine/scene/ComponentType.h"

namespace engine {
namespace {

constexpr int kMaxBaseDepth = 32;

std::string LastPiece(std::string_view path) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so "props/crate" gives "crate"
    // and "crate" stays whole.
    return std::string(path.substr(path.rfind('/') + 1));
}

/// Runs `read`, putting `place` in front of any error.
template <class Read>
void Within(std::string_view place, Read read) {
    try {
        read();
    } catch (const std::exception& error) {
        // Nested calls each add their part, so the message reads from the outermost place to the
        // innermost.
        throw Error(fmt::format("{}: {}", place, error.what()));
    }
}

const Value& BaseDocument(const std::string& path) {
    // Each base is read once per run, under its lower-case path. Callers hold references into the
    // map while nested bases are added, which works because map entries do not move.
    static std::map<std::string, Value> documents;
    const std::string key = ToLower(path);
    if (!documents.contains(key)) {
        auto document = Resources::ReadJson(Resources::kTemplate, path);
        if (!document) throw Error("there is no template \"" + path + '"');
        documents[key] = std::move(*document);
    }
    return documents[key];
}

void MergeComponent(NodeDefinition& node, const std::string& key, const Value& fields) {
    auto component = std::ranges::find(node.components, key, &ComponentDefinition::key);
    // The whole key tells components of one node apart, and the part before '#' names the class:
    // "Light#2" looks up "Light".
    const ComponentInfo* info = FindComponentInfo(std::string_view(key).substr(0, key.find('#')));
    if (!info) throw Error("unknown component or key \"" + key + '"');
    // Null takes away a component that an earlier step gave the node, and does nothing if there is
    // none. The class name must be known even then.
    if (fields.IsNull()) {
        if (component != node.components.end()) node.components.erase(component);
        return;
    }
    if (!fields.IsObject()) throw Error(key + " needs an object of fields");
    if (component == node.components.end()) component = node.components.insert(component, {key, info});
    for (std::size_t i = 0; i < fields.Size(); ++i) {
        const std::string& name = fields.Keys()[i];
        if (name == "note") continue;
        if (!info->fields.contains(name)) throw Error(fmt::format("{} has no field \"{}\"", key, name));
        // Fields are merged one by one, so those not named here keep what a base gave them.
        component->fields.Set(name, fields.At(i));
    }
}

// The model lists its nodes flat, each with its parent's index, and -1 stands for the top. Every
// call scans the whole list for the children of one parent, then recurses to fill each child
// before moving it into the tree.
void AddModelNodes(NodeDefinition& parent, const Model& model, const std::string& path, int parentIndex) {
    for (int index = 0; index < static_cast<int>(model.nodes.size()); ++index) {
        const ModelNode& source = model.nodes[index];
        if (source.parent != parentIndex) continue;
        NodeDefinition node{
            .name = source.name, .position = source.position, .rotation = source.rotation, .scale = source.scale};
        if (source.mesh >= 0) {
            Value fields;
            fields.Set("model", path);
            // The mesh is named after its model node; source.mesh only tells whether there is one.
            fields.Set("mesh", source.name);
            MergeComponent(node, "MeshRenderer", fields);
        }
        AddModelNodes(node, model, path, index);
        parent.children.push_back(std::move(node));
    }
}

/// A node within its parent's list.
struct Place {
    // Null when a search found nothing. The index holds only until the parent's list changes.
    NodeDefinition* parent = nullptr;
    std::size_t index = 0;

    NodeDefinition& Get() const { return parent->children[index]; }
    // The node is taken out first, so the order counts among the remaining siblings: in a, b, c,
    // moving a to 1 gives b, a, c. Orders out of range are clamped to the first or last place.
    void MoveTo(int order) const {
        NodeDefinition node = std::move(Get());
        auto& siblings = parent->children;
        siblings.erase(siblings.begin() + index);
        siblings.insert(siblings.begin() + std::clamp<int>(order, 0, siblings.size()), std::move(node));
    }
};

Place FindChild(NodeDefinition& parent, std::string_view path) {
    const std::size_t slash = path.find('/');
    for (std::size_t i = 0; i < parent.children.size(); ++i) {
        if (parent.children[i].name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return {&parent, i};
        // Siblings may share a name, so if the rest of the path is not under this one, the search
        // goes on to the next.
        if (const Place place = FindChild(parent.children[i], path.substr(slash + 1)); place.parent) return place;
    }
    return {};
}

// Goes breadth first, trying the path from the root, then from each of its children, and so on. Of
// several matches, the one whose path starts nearest the root wins. The root itself cannot be
// named.
Place FindDescendant(NodeDefinition& root, std::string_view path) {
    std::vector<NodeDefinition*> queue{&root};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        NodeDefinition& node = *queue[i];
        if (const Place place = FindChild(node, path); place.parent) return place;
        for (NodeDefinition& child : node.children) queue.push_back(&child);
    }
    throw Error("there is no such node to override");
}

/// The parameters of each copy that an "each" asks for.
std::vector<Value> EachArguments(const Value& each) {
    // An array gives one copy per item. A number such as 2 gives copies with i = 0, n = 1 and i =
    // 1, n = 2; zero or less gives none.
    if (each.IsArray()) return each.Items();
    std::vector<Value> copies(std::max(each.AsInt(), 0));
    for (int i = 0; i < static_cast<int>(copies.size()); ++i) {
        copies[i].Set("i", i);
        copies[i].Set("n", i + 1);
    }
    return copies;
}

void PassDownLayers(NodeDefinition& node) {
    for (NodeDefinition& child : node.children) {
        // The child is settled before the recursion, so that a value passes on to grandchildren as
        // well.
        if (!child.layer) child.layer = node.layer;
        if (!child.isStatic) child.isStatic = node.isStatic;
        PassDownLayers(child);
    }
}

class Reader {
public:
    void ApplyFile(NodeDefinition& node, const Value& document, const Value& arguments, std::string_view path) {
        // Counts files nested in one another, the outermost included: 32 are accepted and the next
        // one throws. This is what ends a circle of bases.
        if (++m_depth > kMaxBaseDepth) throw Error("templates are based on each other in a circle");
        if (arguments.IsNull() && !document.Find("params")) {
            Apply(node, document);
        } else {
            Apply(node, ApplyParameters(document, arguments));
        }
        // Comes after Apply, so the file's own name also replaces one that its base or model gave.
        if (!document.Find("name")) node.name = LastPiece(path);
        --m_depth;
    }

private:
    void Apply(NodeDefinition& node, const Value& json) {
        if (!json.IsObject()) throw Error("expected a node but found " + json.Dump());
        // The base comes first because everything after it edits the node that it leaves.
        if (const Value* base = json.Find("template")) ApplyBase(node, base->AsText(), json["with"]);
        if (json.Find("with") && !json.Find("template")) throw Error("\"with\" needs a \"template\"");
        if (!json["model"].IsNull()) AddModel(node, json["model"].AsText());
        for (std::size_t i = 0; i < json.Size(); ++i) ApplyKey(node, json.Keys()[i], json.At(i));
        for (const Value& child : json["children"].Items()) AddChildren(node, child);
        const Value& overrides = json["overrides"];
        // Runs last, so that a path can reach nodes from the base, the model and the children just
        // added.
        for (std::size_t i = 0; i < overrides.Keys().size(); ++i) Override(node, overrides.Keys()[i], overrides.At(i));
    }

    void ApplyBase(NodeDefinition& node, const std::string& path, const Value& arguments) {
        const Value& document = BaseDocument(path);
        // ApplyFile always settles on a name of its own. A name that the node already had, as when
        // an override brings in a template, is put back afterwards.
        const std::string name = node.name;
        Within(Resources::Describe(Resources::kTemplate, path), [&] { ApplyFile(node, document, arguments, path); });
        if (!name.empty()) node.name = name;
    }

    static void AddModel(NodeDefinition& node, const std::string& path) {
        const auto model = Model::Load(path);
        if (!model) throw Error("there is no model \"" + path + '"');
        if (node.name.empty()) node.name = LastPiece(path);
        AddModelNodes(node, *model, path, -1);
    }

    static void ApplyKey(NodeDefinition& node, const std::string& key, const Value& value) {
        // Other steps handle these keys. Without this list they would be taken for component names
        // and rejected as unknown.
        static const std::set<std::string> kReadElsewhere{"template",  "with", "model", "children",
                                                          "overrides", "each", "order", "note"};
        if (key == "name") {
            node.name = value.AsText();
        } else if (key == "active") {
            node.active = value.AsBool();
        } else if (key == "tag") {
            node.tag = value.AsText();
        } else if (key == "layer") {
            node.layer = LayerIndex(value.AsText());
        } else if (key == "static") {
            node.isStatic = value.AsBool();
        } else if (key == "position") {
            node.position = ReadAs<Vec3>(value);
        } else if (key == "rotation") {
            node.rotation = ReadAs<Quat>(value);
        } else if (key == "scale") {
            node.scale = ReadAs<Vec3>(value);
        } else if (!kReadElsewhere.contains(key)) {
            MergeComponent(node, key, value);
        }
    }

    void AddChildren(NodeDefinition& parent, const Value& json) {
        const Value* each = json.Find("each");
        if (!each) return AddChild(parent, json);
        // Copies go straight to AddChild, which does not look at their "each", so they are not
        // multiplied again.
        for (const Value& arguments : EachArguments(*each)) AddChild(parent, Substitute(json, arguments));
    }

    void AddChild(NodeDefinition& parent, const Value& json) {
        const Value& name = json["name"];
        // A child without a plain text name is reported by the index it would get, counted from 0.
        Within(name.IsText() ? name.AsText() : fmt::format("child {}", parent.children.size()), [&] {
            NodeDefinition child;
            Apply(child, json);
            parent.children.push_back(std::move(child));
            // Places the child among those present so far, including any from a base or model;
            // children added later may still shift it.
            if (const Value* order = json.Find("order"))
                Place{&parent, parent.children.size() - 1}.MoveTo(order->AsInt());
        });
    }

    void Override(NodeDefinition& root, const std::string& path, const Value& json) {
        Within(path, [&] {
            const Place place = FindDescendant(root, path);
            if (json.IsNull()) {
                place.parent->children.erase(place.parent->children.begin() + place.index);
                return;
            }
            // Applies to the finished node, so keys that are not mentioned keep their values and
            // new children join the existing ones. This leaves the parent's list alone, so the
            // place still holds for MoveTo.
            Apply(place.Get(), json);
            if (const Value* order = json.Find("order")) place.MoveTo(order->AsInt());
        });
    }

    int m_depth = 0;
};

}  // namespace

NodeDefinition ReadDefinition(const Value& document, std::string_view path) {
    NodeDefinition root;
    Reader().ApplyFile(root, document, {}, path);
    // Done once on the whole tree, so that nodes from a base file can still take their layer from
    // the node that uses it.
    PassDownLayers(root);
    return root;
}

}  // namespace engine
