/*
 * Turns hand-written JSON into a `Clip` and evaluates tracks at a moment in time. A path with a
 * colon is looked up among a model's clips; any other goes through a cache to the reader, which
 * parses the text and adds the path to errors. Sampling relies on what parsing checks: at least
 * one key, and times that do not fall.
 */
#include "engine/animation/Clip.h"

#include <fmt/format.h>

#include <algorithm>
#include <glm/glm.hpp>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/animation/Model.h"
#include "engine/base/Log.h"
#include "engine/platform/ResourceCache.h"
#include "engine/platform/Resources.h"

namespace engine {
namespace {

template <typename T>
T Named(const std::map<std::string, T>& choices, const std::string& name, const char* what) {
    const auto found = choices.find(name);
    if (found == choices.end()) throw Error(fmt::format("unknown {} \"{}\"", what, name));
    return found->second;
}

// "rotation" in a file means Euler angles, never the quaternion kind, so `Sample` mixes the
// numbers one by one: halfway from 350 to 10 on a linear curve is 180.
Track::Property PropertyNamed(const std::string& name) {
    using enum Track::Property;
    return Named<Track::Property>(
        {{"position", Position}, {"rotation", EulerAngles}, {"scale", Scale}, {"opacity", Opacity}, {"active", Active}},
        name, "property");
}

Track::Curve CurveNamed(const std::string& name) {
    using enum Track::Curve;
    return Named<Track::Curve>({{"linear", Linear}, {"step", Step}, {"smooth", Smooth}}, name, "curve");
}

/// A key is [time, value] or [time, x, y, z].
glm::vec4 KeyValue(const nlohmann::json& key) {
    // [0.5, 1, 2, 3] gives (1, 2, 3, 1), while the shorter [0.5, 2] fills all four components with
    // 2, so one number can stand for an even scale.
    if (key.size() == 4) return {key[1].get<float>(), key[2].get<float>(), key[3].get<float>(), 1};
    if (key.size() != 2) throw Error("a key is [time, value] or [time, x, y, z], not " + key.dump());
    return glm::vec4(key[1].is_boolean() ? static_cast<float>(key[1].get<bool>()) : key[1].get<float>());
}

Track ParseTrack(const std::string& target, const std::string& property, const nlohmann::json& keys,
                 Track::Curve curve) {
    Track track;
    track.target = target;
    track.property = PropertyNamed(property);
    // An on/off value has nothing between its keys, so the curve asked for is ignored.
    track.curve = track.property == Track::Property::Active ? Track::Curve::Step : curve;
    for (const auto& key : keys) {
        track.times.push_back(key.at(0).get<float>());
        track.values.push_back(KeyValue(key));
    }
    // Equal times pass, and make a jump: at that moment `Sample` takes the later key.
    if (track.times.empty() || !std::ranges::is_sorted(track.times)) {
        throw Error(fmt::format("{} of \"{}\" needs keys in order of time", property, target));
    }
    return track;
}

Clip ParseClip(const nlohmann::json& json) {
    for (const auto& [key, value] : json.items()) {
        if (key != "loop" && key != "length" && key != "curve" && key != "tracks") {
            throw Error(fmt::format("unknown field \"{}\"", key));
        }
    }
    Clip clip;
    clip.loop = json.value("loop", false);
    for (const auto& [target, properties] : json.at("tracks").items()) {
        const Track::Curve curve = CurveNamed(properties.value("curve", json.value("curve", "linear")));
        for (const auto& [property, keys] : properties.items()) {
            if (property == "curve") continue;
            clip.tracks.push_back(ParseTrack(target, property, keys, curve));
            clip.length = std::max(clip.length, clip.tracks.back().times.back());
        }
    }
    // A stated length replaces the last key's time: keys ending at 1.5 with a length of 2 hold
    // their last value for half a second.
    clip.length = json.value("length", clip.length);
    return clip;
}

std::shared_ptr<const Clip> ReadClip(std::string_view path) {
    const auto text = Resources::Read(Resources::kClip, path);
    if (!text) return nullptr;
    try {
        auto clip = std::make_shared<Clip>(ParseClip(nlohmann::json::parse(*text, nullptr, true, true)));
        clip->name = path;
        return clip;
    } catch (const std::exception& error) {
        throw Error(fmt::format("clips/{}.json: {}", path, error.what()));
    }
}

/// The slope at a key of a smooth curve: flat at the ends and at turning points, so that it never overshoots a key.
glm::vec4 SlopeAt(const Track& track, std::size_t key) {
    if (key == 0 || key + 1 == track.times.size()) return glm::vec4(0);
    const auto secant = [&track](std::size_t from) {
        return (track.values[from + 1] - track.values[from]) /
               std::max(track.times[from + 1] - track.times[from], 1e-6f);
    };
    const glm::vec4 before = secant(key - 1), after = secant(key);
    glm::vec4 slope(0);
    for (int i = 0; i < 4; ++i) {
        // The harmonic mean: slopes of 1 and 3 give 1.5. It stays below twice the gentler one, and
        // the sign test also keeps the divisor from being zero.
        if (before[i] * after[i] > 0) slope[i] = 2 * before[i] * after[i] / (before[i] + after[i]);
    }
    return slope;
}

}  // namespace

glm::vec4 Track::Sample(float time) const {
    if (time >= times.back()) return values.back();
    if (time < times.front()) return values.front();
    // The last key at or before `time`. The returns above ensure that a key with a later time
    // follows it, so `span` is above zero.
    const std::size_t key = std::upper_bound(times.begin(), times.end(), time) - times.begin() - 1;
    if (curve == Curve::Step) return values[key];

    const glm::vec4& from = values[key];
    const glm::vec4& to = values[key + 1];
    const float span = times[key + 1] - times[key];
    const float t = (time - times[key]) / span;
    // A quaternion and its negative are the same rotation; flipping the sign when the dot product
    // is negative takes the shorter way round. Mixing shortens the result, hence the normalising.
    if (property == Property::Rotation) return glm::normalize(glm::mix(from, glm::dot(from, to) < 0 ? -to : to, t));
    if (curve == Curve::Linear) return from + (to - from) * t;
    // A cubic Hermite curve: an eased mix plus a term for the slopes, which vanishes at t = 0 and
    // t = 1 so that the keys are met.
    return from + (to - from) * (t * t * (3 - 2 * t)) +
           (SlopeAt(*this, key) * (1 - t) - SlopeAt(*this, key + 1) * t) * (span * t * (1 - t));
}

std::shared_ptr<const Clip> Clip::Load(std::string_view path) {
    if (const std::size_t colon = path.find(':'); colon != std::string_view::npos) {
        const auto model = Model::Load(path.substr(0, colon));
        return model ? model->FindClip(path.substr(colon + 1)) : nullptr;
    }
    static ResourceCache<Clip> cache;
    return cache.Get(path, [path] { return ReadClip(path); });
}

}  // namespace engine
