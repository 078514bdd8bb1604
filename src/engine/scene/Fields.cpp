/*
 * Reads JSON values into typed fields, with one ReadField overload per type, and resolves
 * references to nodes. Values that do not fit, unknown nodes and unknown templates throw Error.
 * The vector overloads share ReadVector, and rotations are read as vectors first.
 */
#include "engine/scene/Fields.h"

#include <charconv>

#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

namespace engine {
namespace {

template <class Vector>
void ReadVector(const Value& json, Vector& field) {
    // One number fills every component, so a scale of 2 becomes (2, 2, 2). An array must have
    // exactly the vector's length.
    if (json.IsNumber()) {
        field = Vector(json.AsFloat());
        return;
    }
    if (!json.IsArray() || json.Size() != static_cast<std::size_t>(Vector::length())) {
        throw Error("expected " + std::to_string(Vector::length()) + " numbers but found " + json.Dump());
    }
    for (int i = 0; i < Vector::length(); ++i) field[i] = json.At(i).AsFloat();
}

Color ReadHexColor(const std::string& text) {
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    const bool shaped = text.starts_with('#') && (text.size() == 7 || text.size() == 9);
    // Parsing has to reach the end of the text, so a stray letter as in "#12x456" is refused.
    if (!shaped || std::from_chars(text.data() + 1, end, bits, 16).ptr != end) throw Error("bad colour " + text);
    // Six digits get a full alpha byte: "#ff8000" becomes 0xff8000ff, so both forms are unpacked
    // alike.
    if (text.size() == 7) bits = bits << 8 | 0xff;
    const auto byte = [&](int shift) { return static_cast<int>(bits >> shift & 0xff); };
    return Color::FromBytes(byte(24), byte(16), byte(8), byte(0));
}

/// What `path` names below `node`, or starting at `node` itself.
Node* FindAtOrBelow(Node& node, std::string_view path) {
    // Descendants come first; the node's own name is tried only when nothing below it matches.
    if (Node* below = node.FindDescendant(path)) return below;
    const std::size_t slash = path.find('/');
    if (node.Name() != path.substr(0, slash)) return nullptr;
    return slash == std::string_view::npos ? &node : node.Find(path.substr(slash + 1));
}

Node* FindNearest(Node* from, std::string_view path) {
    // Each leading "../" climbs one parent, so "../door" looks for "door" from the parent. The min
    // covers a closing "..", which has only two characters to remove.
    while (from && (path == ".." || path.starts_with("../"))) {
        from = from->Parent();
        path.remove_prefix(std::min<std::size_t>(3, path.size()));
    }
    if (path.empty() || path == ".") return from;
    // Widens the search one ancestor at a time, so that a match close to the starting node wins
    // over one elsewhere. The scene's other roots are the last resort.
    for (Node* node = from; node; node = node->Parent()) {
        if (Node* found = FindAtOrBelow(*node, path)) return found;
    }
    for (Node* root : Scene::Roots()) {
        if (Node* found = FindAtOrBelow(*root, path)) return found;
    }
    return nullptr;
}

}  // namespace

Node* FieldContext::Resolve(const std::string& reference) const {
    Node* found = FindNearest(node, reference);
    if (!found) throw Error("there is no node \"" + reference + '"');
    return found;
}

void ReadField(const Value& json, bool& field, const FieldContext&) {
    field = json.AsBool();
}

void ReadField(const Value& json, int& field, const FieldContext&) {
    field = json.AsInt();
}

void ReadField(const Value& json, float& field, const FieldContext&) {
    field = json.AsFloat();
}

void ReadField(const Value& json, std::string& field, const FieldContext&) {
    field = json.AsText();
}

void ReadField(const Value& json, Value& field, const FieldContext&) {
    field = json;
}

void ReadField(const Value& json, Vec2& field, const FieldContext&) {
    ReadVector(json, field);
}

void ReadField(const Value& json, Vec3& field, const FieldContext&) {
    ReadVector(json, field);
}

void ReadField(const Value& json, Vec4& field, const FieldContext&) {
    ReadVector(json, field);
}

void ReadField(const Value& json, Quat& field, const FieldContext&) {
    // Written as three angles, or as one number that stands for all three.
    field = Euler(ReadAs<Vec3>(json));
}

void ReadField(const Value& json, Color& field, const FieldContext&) {
    if (json.IsText()) {
        field = ReadHexColor(json.AsText());
    } else {
        // Alpha may be left out of an array and is then 1.
        const float alpha = json.Size() > 3 ? json.At(3).AsFloat() : 1;
        field = {json.At(0).AsFloat(), json.At(1).AsFloat(), json.At(2).AsFloat(), alpha};
    }
}

void ReadField(const Value& json, const Template*& field, const FieldContext&) {
    field = json.IsNull() ? nullptr : Template::Load(json.AsText());
    // Null is a valid way to name no template; only a name that fails to load is an error.
    if (!field && !json.IsNull()) throw Error("there is no template " + json.Dump());
}

void ReadField(const Value& json, Handle<Node>& field, const FieldContext& context) {
    field = json.IsNull() ? nullptr : context.Resolve(json.AsText());
}

std::uint32_t ReadLayerMask(const Value& json) {
    std::uint32_t mask = 0;
    // Layers 0 and 3 give 1 | 8 = 9. An empty list gives 0, and repeated names change nothing.
    for (const std::string& name : ReadAs<std::vector<std::string>>(json)) mask |= 1u << LayerIndex(name);
    return mask;
}

}  // namespace engine
