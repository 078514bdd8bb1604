#pragma once

// How JSON becomes a field's value. To support another type, declare a `ReadField` overload beside that type.
// Every reader throws Error on a value that does not fit.

#include <array>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/scene/Node.h"

namespace engine {

class Template;

struct FieldContext {
    Node* node = nullptr;  ///< The node whose component is being filled.

    /// "." is this node and ".." its parent ("../../a" works too). Any other name or path is looked for below this
    /// node, then below each ancestor in turn (or as that ancestor), then in the whole scene; inactive nodes count.
    Node* Resolve(const std::string& reference) const;
};

void ReadField(const Value& json, bool& field, const FieldContext&);
void ReadField(const Value& json, int& field, const FieldContext&);
void ReadField(const Value& json, float& field, const FieldContext&);
void ReadField(const Value& json, std::string& field, const FieldContext&);
void ReadField(const Value& json, Value& field, const FieldContext&);
/// [x, y], or one number for both.
void ReadField(const Value& json, Vec2& field, const FieldContext&);
/// [x, y, z], or one number for all.
void ReadField(const Value& json, Vec3& field, const FieldContext&);
void ReadField(const Value& json, Vec4& field, const FieldContext&);
/// Euler angles.
void ReadField(const Value& json, Quat& field, const FieldContext&);
/// "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)].
void ReadField(const Value& json, Color& field, const FieldContext&);
/// A template's path, or null.
void ReadField(const Value& json, const Template*& field, const FieldContext&);
/// A node reference, or null.
void ReadField(const Value& json, Handle<Node>& field, const FieldContext& context);

/// A list of layer names as a bit mask.
std::uint32_t ReadLayerMask(const Value& json);

/// A reference to the node that carries the T, or null.
template <class T>
void ReadField(const Value& json, Handle<T>& field, const FieldContext& context) {
    field = json.IsNull() ? nullptr : context.Resolve(json.AsText())->template Require<T>();
}

/// The enumerator's number; ComponentType::Choice reads names.
template <class T>
requires std::is_enum_v<T>
void ReadField(const Value& json, T& field, const FieldContext&) {
    field = static_cast<T>(json.AsInt());
}

template <class T>
void ReadField(const Value& json, std::vector<T>& field, const FieldContext& context) {
    if (!json.IsArray()) throw Error("expected a list");
    field.clear();
    for (const Value& item : json.Items()) {
        T element{};
        ReadField(item, element, context);
        field.push_back(std::move(element));
    }
}

template <class T, std::size_t N>
void ReadField(const Value& json, std::array<T, N>& field, const FieldContext& context) {
    if (!json.IsArray() || json.Size() != N) throw Error("expected a list of " + std::to_string(N));
    for (std::size_t i = 0; i < N; ++i) ReadField(json.At(i), field[i], context);
}

/// Reads one value of any supported type.
template <class T>
T ReadAs(const Value& json, const FieldContext& context = {}) {
    T field{};
    ReadField(json, field, context);
    return field;
}

}  // namespace engine
