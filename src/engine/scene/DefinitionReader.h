#pragma once

// Internal to engine/scene.

#include <string_view>

#include "engine/scene/Template.h"

namespace engine {

/// Resolves a scene's or template's document. Throws Error naming the node, and any base file, where it goes wrong.
NodeDefinition ReadDefinition(const Value& document, std::string_view path);

}  // namespace engine
