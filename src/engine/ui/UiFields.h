#pragma once

#include "engine/scene/ComponentType.h"
#include "engine/ui/Box.h"

namespace engine {

void ReadField(const Value& json, Insets& field, const FieldContext&);

/// A name such as "top-left", or [x, y], as shares of a rectangle.
Vec2 ReadPlace(const Value& json);
/// A place, a name such as "stretch-top", or [minX, minY, maxX, maxY].
Box ReadAnchors(const Value& json);

}  // namespace engine
