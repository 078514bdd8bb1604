#pragma once

#include <memory>

#include "engine/base/Log.h"
#include "engine/base/Value.h"

namespace engine {

/// Reads a field that holds a resource's path, or null, through `T::Load`. Throws Error when there is no such `what`.
template <class T>
std::shared_ptr<const T> ReadResource(const Value& json, const std::string& what) {
    if (json.IsNull()) return nullptr;
    std::shared_ptr<const T> resource = T::Load(json.AsText());
    if (!resource) throw Error("no " + what + " " + json.Dump());
    return resource;
}

}  // namespace engine
