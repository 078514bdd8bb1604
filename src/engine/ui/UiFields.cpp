/*
 * Reads rectangle settings from JSON, as names or as plain numbers. Anchors fall back on places,
 * so a name that neither table knows ends in the error thrown for places.
 */
#include "engine/ui/UiFields.h"

#include <map>

namespace engine {

// Four numbers are low x, low y, high x, high y: [8, 4, 8, 12] gives low (8, 4) and high (8, 12).
// The shorter form [8, 4] serves both sides.
void ReadField(const Value& json, Insets& field, const FieldContext&) {
    if (json.Size() == 4) {
        const auto sides = ReadAs<Vec4>(json);
        field = {{sides.x, sides.y}, {sides.z, sides.w}};
    } else {
        field.low = field.high = ReadAs<Vec2>(json);
    }
}

Vec2 ReadPlace(const Value& json) {
    static const std::map<std::string, Vec2> kPlaces = {
        {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
        {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
        {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}},
    };
    if (!json.IsText()) return ReadAs<Vec2>(json);
    const auto found = kPlaces.find(json.AsText());
    if (found == kPlaces.end()) throw Error("unknown place " + json.Dump());
    return found->second;
}

// A place gives anchors that meet in one point. The named stretches pull them apart along one axis
// or both: "stretch-top" runs from (0, 1) to (1, 1), the whole width at the top edge.
Box ReadAnchors(const Value& json) {
    static const std::map<std::string, Box> kStretches = {
        {"stretch", {{0, 0}, {1, 1}}},         {"stretch-x", {{0, 0.5f}, {1, 0.5f}}},
        {"stretch-y", {{0.5f, 0}, {0.5f, 1}}}, {"stretch-top", {{0, 1}, {1, 1}}},
        {"stretch-bottom", {{0, 0}, {1, 0}}},  {"stretch-left", {{0, 0}, {0, 1}}},
        {"stretch-right", {{1, 0}, {1, 1}}},
    };
    if (json.IsText() && kStretches.contains(json.AsText())) return kStretches.at(json.AsText());
    if (json.Size() == 4) {
        const auto shares = ReadAs<Vec4>(json);
        return {{shares.x, shares.y}, {shares.z, shares.w}};
    }
    const Vec2 place = ReadPlace(json);
    return {place, place};
}

}  // namespace engine
