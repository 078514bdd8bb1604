#pragma once

// Internal to engine/scene.

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Template.h"

namespace engine {

/// Resolves a scene's or template's document. Throws Error naming the node, and any base file, where it goes wrong.
NodeDefinition ReadDefinition(const Value& document, std::string_view path);

/// The models that the document and its bases name outright, for loading ahead.
std::vector<std::string> ListModels(const Value& document);

}  // namespace engine
