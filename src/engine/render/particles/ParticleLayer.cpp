/*
 * Fills a particle layer from a JSON object. Each key is looked up in one table that maps it to a
 * closure, and the closure picks a `Read` overload by the type of the member it writes. Members
 * whose key is absent keep what the layer already held. A failure inside one value is thrown again
 * with its key in front.
 */
#include "engine/render/particles/ParticleLayer.h"

#include <functional>
#include <map>

#include <fmt/format.h>

#include "engine/render/images/Colors.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

using Reader = std::function<void(const Value&, ParticleLayer&)>;

template <class T>
void Read(const Value& json, T& field) {
    ReadField(json, field, {});
}

// The ends may come in either order: [3, 1] becomes low 3's smaller partner 1 and high 3, so code
// that uses `low` as the minimum can rely on it.
void Read(const Value& json, Spread& field) {
    const Vec2 ends = ReadAs<Vec2>(json);
    field = {std::min(ends.x, ends.y), std::max(ends.x, ends.y)};
}

void Read(const Value& json, Vec4& color) {
    color = Channels(ReadAs<Color>(json));
}

/// A list, or a single value standing for a list of one.
template <class T>
void Read(const Value& json, std::vector<T>& field) {
    // The size is set first, so a lone value fills element 0. An empty list is refused because
    // `LifeCurve::At` subtracts 1 from the size and indexes the result. Elements go through the
    // overloads too, so a Vec4 is read as a colour.
    field.resize(json.IsArray() ? json.Size() : 1);
    if (field.empty()) throw Error("the list is empty");
    for (std::size_t i = 0; i < field.size(); ++i) Read(json.IsArray() ? json.At(i) : json, field[i]);
}

template <class T>
void Read(const Value& json, LifeCurve<T>& field) {
    Read(json, field.values);
}

void Read(const Value& json, ParticleLayer::Facing& field) {
    // The position in this list is cast to the enum, so the order must match `Facing`: "upright"
    // is found at 2 and becomes `Facing::Upright`.
    constexpr std::string_view kNames[] = {"camera", "motion", "upright", "ground", "forward"};
    const auto found = std::ranges::find(kNames, json.AsText());
    if (found == std::end(kNames)) throw Error("unknown choice " + json.Dump());
    field = static_cast<ParticleLayer::Facing>(found - kNames);
}

template <class T>
Reader Into(T ParticleLayer::*member) {
    return [member](const Value& json, ParticleLayer& layer) { Read(json, layer.*member); };
}

// Built on the first call and kept. The keys view string literals, so they stay valid as long as
// the table.
const std::map<std::string_view, Reader>& Readers() {
    using Layer = ParticleLayer;
    static const std::map<std::string_view, Reader> readers{
        {"sprite", Into(&Layer::sprite)},     {"sheet", Into(&Layer::sheet)},
        {"animate", Into(&Layer::animate)},   {"count", Into(&Layer::count)},
        {"rate", Into(&Layer::rate)},         {"delay", Into(&Layer::delay)},
        {"duration", Into(&Layer::duration)}, {"life", Into(&Layer::life)},
        {"loop", Into(&Layer::loop)},         {"offset", Into(&Layer::offset)},
        {"box", Into(&Layer::box)},           {"disc", Into(&Layer::disc)},
        {"radius", Into(&Layer::radius)},     {"direction", Into(&Layer::direction)},
        {"cone", Into(&Layer::cone)},         {"speed", Into(&Layer::speed)},
        {"drag", Into(&Layer::drag)},         {"gravity", Into(&Layer::gravity)},
        {"orbit", Into(&Layer::orbit)},       {"floor", Into(&Layer::floor)},
        {"world", Into(&Layer::world)},       {"facing", Into(&Layer::facing)},
        {"size", Into(&Layer::size)},         {"aspect", Into(&Layer::aspect)},
        {"stretch", Into(&Layer::stretch)},   {"pivot", Into(&Layer::pivot)},
        {"angle", Into(&Layer::angle)},       {"spin", Into(&Layer::spin)},
        {"grow", Into(&Layer::grow)},         {"color", Into(&Layer::color)},
        {"alpha", Into(&Layer::alpha)},       {"additive", Into(&Layer::additive)},
        {"palette", Into(&Layer::palette)},   {"tinted", Into(&Layer::tinted)},

    };
    return readers;
}

}  // namespace

void ReadField(const Value& json, ParticleLayer& layer, const FieldContext&) {
    if (!json.IsObject()) throw Error("a particle layer must be an object");
    for (std::size_t i = 0; i < json.Size(); ++i) {
        const std::string& key = json.Keys()[i];
        const auto reader = Readers().find(key);
        if (reader == Readers().end()) throw Error(fmt::format("a particle layer has no \"{}\"", key));
        try {
            reader->second(json.At(i), layer);
        } catch (const Error& error) {
            throw Error(fmt::format("\"{}\" of a particle layer: {}", key, error.what()));
        }
    }
    // Drawing divides by a particle's life and by `sheet`. Testing `low` is enough for the life,
    // since the reader has sorted the ends.
    if (layer.life.low <= 0 || layer.sheet < 1) throw Error("a particle layer's life and sheet must be above 0");
}

}  // namespace engine
