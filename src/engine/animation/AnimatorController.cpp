/*
 * Reads animator controllers from JSON and evaluates their conditions. Load asks the cache, and
 * ReadController fills it: Resolve merges a document with the chain of those it is based on, and
 * Parser turns the result into lists in which states, clips and parameters refer to each other by
 * index. Names are checked during parsing, so a misspelled one fails at load with the controller's
 * path in the message, and playing can use the indices unchecked. Parsing order matters:
 * parameters come before layers, and the names of a layer's states before their contents.
 */
#include "engine/animation/AnimatorController.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/animation/Model.h"
#include "engine/base/Log.h"
#include "engine/platform/ResourceCache.h"
#include "engine/platform/Resources.h"

namespace engine {
namespace {

using Document = nlohmann::ordered_json;
using Controller = AnimatorController;
using Test = Controller::Comparison::Test;

// In seconds, for states where neither the state nor its layer gives a fade.
constexpr float kDefaultFade = 0.15f;
constexpr int kMaxBaseDepth = 8;

// The first match wins; -1 when there is none.
template <typename T>
int IndexByName(const std::vector<T>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &T::name);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

// Equality is exact, which suits flags and small whole numbers, since a float holds those without
// rounding.
bool Passes(const Controller::Comparison& comparison, float value) {
    switch (comparison.test) {
        case Test::Equal:
            return value == comparison.value;
        case Test::NotEqual:
            return value != comparison.value;
        case Test::Less:
            return value < comparison.value;
        case Test::LessOrEqual:
            return value <= comparison.value;
        case Test::Greater:
            return value > comparison.value;
        case Test::GreaterOrEqual:
            return value >= comparison.value;
    }
    return false;
}

// Turns a misspelled field into an error, where reading with defaults would pass over it silently.
void AllowOnly(const Document& object, std::initializer_list<std::string_view> fields) {
    if (!object.is_object()) throw Error("expected an object, not " + object.dump());
    for (const auto& [key, value] : object.items()) {
        if (std::ranges::find(fields, key) == fields.end()) {
            throw Error(fmt::format("unknown field \"{}\"", key));
        }
    }
}

/// Spells out states written as just a clip name, so that a derived controller can amend them field by field.
void ExpandShortStates(Document& document) {
    if (!document.contains("layers")) return;
    for (Document& layer : document["layers"]) {
        if (!layer.contains("states")) continue;
        for (Document& state : layer["states"]) {
            // Merging replaces a string whole but merges objects. With "Run": "run" in the base
            // and "Run": {"speed": 2} in the derived document, the result has both the clip and
            // the speed.
            if (state.is_string()) state = Document{{"clip", state}};
        }
    }
}

/// The document with those it is based on merged in.
Document Resolve(const std::string& text, int depth = 0) {
    // The last two arguments make bad syntax throw and let the text contain comments.
    Document own = Document::parse(text, nullptr, true, true);
    ExpandShortStates(own);
    if (!own.contains("base")) return own;
    const std::string base = own["base"];
    const auto baseText = Resources::Read(Resources::kAnimator, base);
    if (!baseText) throw Error(fmt::format("no base controller \"{}\"", base));
    // Stops documents that are based on each other in a circle. A chain of nine bases is still
    // read; a tenth throws.
    if (depth > kMaxBaseDepth) throw Error(fmt::format("\"{}\" is based on itself", base));
    Document merged = Resolve(*baseText, depth + 1);
    // A merge patch replaces arrays whole, so the base's sources are appended by hand. They come
    // after the document's own, and FindClip takes the first hit: own "a" and base "b", "c" give
    // "a", "b", "c".
    for (const Document& source : merged.value("clips", Document::array())) own["clips"].push_back(source);
    // Fields of the derived document win, and a null there removes the base's entry. States of the
    // base keep their places and new ones follow, which matters because FollowRules takes the
    // first state whose "when" holds.
    merged.merge_patch(own);
    return merged;
}

// Builds one controller from a resolved document. Parse moves the result out, so a parser serves
// for one call.
class Parser {
public:
    explicit Parser(const Document& document) : m_document(document) {}

    Controller Parse() {
        AllowOnly(m_document, {"base", "clips", "overrides", "parameters", "layers"});
        // Kept in a variable because items() refers to its object, and a temporary would be gone
        // before the loop ran.
        const Document parameters = m_document.value("parameters", Document::object());
        for (const auto& [name, value] : parameters.items()) {
            // Flags become 1 or 0. The order here fixes the index by which conditions, selectors
            // and speeds find a parameter.
            m_result.parameters.push_back({name, value.is_boolean() ? value.get<bool>() : value.get<float>()});
        }
        for (const auto& [name, layer] : m_document.at("layers").items()) {
            m_result.layers.push_back(ParseLayer(name, layer));
        }
        return std::move(m_result);
    }

private:
    Controller::Layer ParseLayer(const std::string& name, const Document& json) {
        AllowOnly(json, {"mask", "except", "weight", "fade", "default", "states", "transitions"});
        Controller::Layer layer;
        layer.name = name;
        layer.mask = json.value("mask", layer.mask);
        layer.except = json.value("except", layer.except);
        layer.weight = json.value("weight", layer.weight);
        // Transitions look ahead to the names and fade times of states that come later.
        for (const auto& [stateName, state] : json.at("states").items()) {
            layer.states.emplace_back().name = stateName;
            // The state's own fade, or else the layer's, or else the default.
            layer.states.back().fade = state.value("fade", json.value("fade", kDefaultFade));
        }
        // An animator enters the default state of each layer, so there must be one to enter.
        if (layer.states.empty()) throw Error(fmt::format("layer \"{}\" has no states", name));
        for (Controller::State& state : layer.states) {
            try {
                ParseState(json["states"][state.name], layer, state);
            } catch (const std::exception& error) {
                throw Error(fmt::format("state \"{}.{}\": {}", name, state.name, error.what()));
            }
        }
        if (json.contains("default")) layer.defaultState = StateIndex(layer, json["default"]);
        layer.transitions = ParseTransitions(json, layer);
        return layer;
    }

    void ParseState(const Document& json, const Controller::Layer& layer, Controller::State& state) {
        AllowOnly(json, {"clip", "clips", "blend", "choose", "loop", "length", "speed", "speedParameter", "fade",
                         "when", "next", "transitions", "events"});
        // Comes before the events, whose times are divided by the length of the first motion.
        ParseMotions(json, state);
        state.loop = json.value("loop", state.loop);
        state.emptyLength = json.value("length", state.emptyLength);
        state.speed = json.value("speed", state.speed);
        if (json.contains("speedParameter")) state.speedParameter = ParameterIndex(json["speedParameter"]);
        if (json.contains("when")) state.when = ParseCondition(json["when"]);
        state.transitions = ParseTransitions(json, layer);
        if (json.contains("next")) {
            // "next" is a transition due after one full play. It goes last, so that the listed
            // ones are preferred when several are due in the same frame.
            state.transitions.push_back(ParseTransition({{"to", json["next"]}, {"after", 1}}, layer));
        }
        if (json.contains("events")) ParseEvents(json["events"], state);
    }

    void ParseMotions(const Document& json, Controller::State& state) {
        if (!json.contains("clips")) {
            // A state may have no clip at all; then it has no motions and lasts for its "length".
            if (json.contains("clip")) state.motions.push_back({ClipIndex(json["clip"]), 0});
            return;
        }
        state.blends = json.contains("blend");
        // "blend" mixes the two neighbouring clips and "choose" takes the nearer one. Each names
        // the parameter that is compared with the thresholds. With neither field, at() throws.
        state.selector = ParameterIndex(json.at(state.blends ? "blend" : "choose"));
        // Each entry is a pair of threshold and clip name, as in [4, "run"].
        for (const Document& motion : json["clips"]) state.motions.push_back({ClipIndex(motion.at(1)), motion.at(0)});
        // BlendOf searches by threshold and needs this order. It also makes the clip with the
        // lowest threshold the first one, by which event times are measured.
        std::ranges::stable_sort(state.motions, {}, &Controller::Motion::threshold);
    }

    /// Times are written in seconds of the state's first clip, or as "end".
    void ParseEvents(const Document& json, Controller::State& state) const {
        const float length = state.motions.empty() ? state.emptyLength : m_result.clips[state.motions[0].clip]->length;
        for (const auto& [operation, times] : json.items()) {
            for (const Document& time : times.is_array() ? times : Document::array({times})) {
                // In a clip of 2 seconds, 0.5 becomes 0.25 and "end" becomes 1. A time past the
                // end, such as 3, is clamped to 1, so it still fires. The lower bound on the
                // length avoids a division by 0.
                const float share = time == "end" ? 1 : time.get<float>() / std::max(length, 1e-6f);
                state.events.push_back({operation, std::clamp(share, 0.0f, 1.0f)});
            }
        }
        // Events passed in one step are called in this order, so it must be the order of time.
        std::ranges::stable_sort(state.events, {}, &Controller::Event::at);
    }

    std::vector<Controller::Transition> ParseTransitions(const Document& owner, const Controller::Layer& layer) const {
        std::vector<Controller::Transition> transitions;
        for (const Document& json : owner.value("transitions", Document::array())) {
            transitions.push_back(ParseTransition(json, layer));
        }
        return transitions;
    }

    Controller::Transition ParseTransition(const Document& json, const Controller::Layer& layer) const {
        AllowOnly(json, {"to", "when", "after", "fade"});
        const int to = StateIndex(layer, json.at("to"));
        // Without a fade of its own, a transition uses that of the state it leads to. Without
        // "when" and "after" it is due at once.
        return {to, ParseCondition(json.value("when", "")), json.value("after", 0.0f),
                json.value("fade", layer.states[to].fade)};
    }

    /// Words parted by spaces, as in "State == 2 and Dir < 0 or not Armed". An empty text always holds.
    Controller::Condition ParseCondition(const std::string& text) const {
        Controller::Condition condition;
        // One alternative with no comparisons, which Holds finds true. The example above gives
        // two: State == 2 with Dir < 0, and Armed == 0. So "and" binds tighter than "or".
        condition.alternatives.emplace_back();
        std::vector<std::string> term;
        const auto endTerm = [&] { condition.alternatives.back().push_back(ParseComparison(std::exchange(term, {}))); };
        std::istringstream words(text);
        for (std::string word; words >> word;) {
            if (word != "and" && word != "or") {
                term.push_back(word);
                continue;
            }
            endTerm();
            if (word == "or") condition.alternatives.emplace_back();
        }
        // Closes the last term. After a trailing "and" or "or" the term is empty, and
        // ParseComparison throws.
        if (!text.empty()) endTerm();
        return condition;
    }

    Controller::Comparison ParseComparison(const std::vector<std::string>& words) const {
        static const std::map<std::string, Test> kTests{{"==", Test::Equal},  {"!=", Test::NotEqual},
                                                        {"<", Test::Less},    {"<=", Test::LessOrEqual},
                                                        {">", Test::Greater}, {">=", Test::GreaterOrEqual}};
        // A bare name asks for a value other than 0, and "not" for 0, so flags and numbers are
        // tested alike.
        if (words.size() == 1) return {ParameterIndex(words[0]), Test::NotEqual, 0};
        if (words.size() == 2 && words[0] == "not") return {ParameterIndex(words[1]), Test::Equal, 0};
        if (words.size() == 3 && kTests.contains(words[1])) {
            // The number is read as JSON: "0.5" works, while ".5" throws.
            return {ParameterIndex(words[0]), kTests.at(words[1]), Document::parse(words[2]).get<float>()};
        }
        throw Error(fmt::format("cannot read the condition \"{}\"", fmt::join(words, " ")));
    }

    // Throwing here is what lets Holds and BlendOf index the parameters without a check.
    int ParameterIndex(const std::string& name) const {
        const int index = m_result.FindParameter(name);
        if (index < 0) throw Error(fmt::format("unknown parameter \"{}\"", name));
        return index;
    }

    static int StateIndex(const Controller::Layer& layer, const std::string& name) {
        const int index = layer.FindState(name);
        if (index < 0) throw Error(fmt::format("layer \"{}\" has no state \"{}\"", layer.name, name));
        return index;
    }

    int ClipIndex(const std::string& name) {
        // An override swaps the name before the search, and once: the new name is not itself
        // looked up among the overrides.
        const auto clip = FindClip(m_document.value("overrides", Document::object()).value(name, name));
        auto found = std::ranges::find(m_result.clips, clip);
        // Clips are compared by pointer, so states that share a clip share one entry, and an
        // animator binds it once.
        if (found == m_result.clips.end()) found = m_result.clips.insert(found, clip);
        return static_cast<int>(found - m_result.clips.begin());
    }

    std::shared_ptr<const Clip> FindClip(const std::string& name) const {
        // Models are searched in the order listed; a clip stored on its own is the last resort.
        for (const std::string source : m_document.value("clips", Document::array())) {
            const auto model = Model::Load(source);
            if (!model) throw Error(fmt::format("no model \"{}\"", source));
            if (auto clip = model->FindClip(name)) return clip;
        }
        if (auto clip = Clip::Load(name)) return clip;
        throw Error(fmt::format("no clip \"{}\"", name));
    }

    // A reference, so the document must outlive the parser. ReadController keeps to this by
    // parsing within the expression that creates the document.
    const Document& m_document;
    Controller m_result;
};

std::shared_ptr<const Controller> ReadController(std::string_view path) {
    const auto text = Resources::Read(Resources::kAnimator, path);
    // A controller that does not exist gives null, while one that cannot be read throws.
    if (!text) return nullptr;
    try {
        auto controller = std::make_shared<Controller>(Parser(Resolve(*text)).Parse());
        controller->path = path;
        return controller;
    } catch (const std::exception& error) {
        throw Error(fmt::format("animators/{}.json: {}", path, error.what()));
    }
}

}  // namespace

// True when all the comparisons of at least one alternative pass. A condition without alternatives
// is false, and an empty alternative is true. The values must be in the order of the controller's
// parameters.
bool AnimatorController::Condition::Holds(const std::vector<float>& parameters) const {
    return std::ranges::any_of(alternatives, [&](const auto& comparisons) {
        return std::ranges::all_of(comparisons,
                                   [&](const Comparison& c) { return Passes(c, parameters[c.parameter]); });
    });
}

int AnimatorController::Layer::FindState(std::string_view state) const {
    return IndexByName(states, state);
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view path) {
    static ResourceCache<AnimatorController> cache;
    return cache.Get(path, [path] { return ReadController(path); });
}

// Changes a copy, since a loaded controller is shared. The clip is replaced in its slot, so the
// motions' indices still fit. Events keep their shares: one at 0.5 falls half way through the new
// clip, whatever its length. A null replacement gives a plain copy.
std::shared_ptr<const AnimatorController> AnimatorController::WithClip(
    std::string_view name, const std::shared_ptr<const Clip>& replacement) const {
    auto copy = std::make_shared<AnimatorController>(*this);
    for (auto& clip : copy->clips) {
        if (replacement && clip->name == name) clip = replacement;
    }
    return copy;
}

int AnimatorController::FindParameter(std::string_view name) const {
    return IndexByName(parameters, name);
}

}  // namespace engine
