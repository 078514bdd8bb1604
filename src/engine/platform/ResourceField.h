#pragma once

#include <memory>

#include "engine/base/Log.h"
#include "engine/base/Value.h"

namespace engine {

/// Reads a field that holds a resource's path, or null, through `T::Load`. Throws Error when there is no such `what`.
/// Of a kind whose damaged resources cost only themselves (`T::IsDamaged`), one that is damaged reads as null: its
/// loader has named it already.
template <class T>
std::shared_ptr<const T> ReadResource(const Value& json, const std::string& what) {
    if (json.IsNull()) return nullptr;
    std::shared_ptr<const T> resource = T::Load(json.AsText());
    if constexpr (requires { T::IsDamaged(json.AsText()); }) {
        if (!resource && T::IsDamaged(json.AsText())) return nullptr;
    }
    if (!resource) throw Error("no " + what + " " + json.Dump());
    return resource;
}

}  // namespace engine
