#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Clip.h"

namespace engine {

/// The states and rules that an `Animator` follows; shared, and never changed once loaded.
/// docs/engine/animation.md gives the file format.
struct AnimatorController {
    struct Parameter {
        std::string name;
        float initial = 0;
    };

    struct Comparison {
        enum class Test { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };
        int parameter = 0;
        Test test = Test::Equal;
        float value = 0;
    };

    /// Holds when all comparisons of any one alternative do.
    struct Condition {
        bool Holds(const std::vector<float>& parameters) const;

        std::vector<std::vector<Comparison>> alternatives;
    };

    struct Transition {
        int to = 0;
        Condition when;
        float after = 0;  ///< Share of the state that must have played.
        float fade = 0;   ///< Seconds.
    };

    struct Event {
        std::string operation;
        float at = 0;  ///< Share of the state, 0 to 1.
    };

    struct Motion {
        int clip = 0;  ///< Index into `clips`.
        float threshold = 0;
    };

    struct State {
        std::string name;
        std::vector<Motion> motions;  ///< By rising threshold; none for a state that shows the layers below.
        int selector = -1;            ///< The parameter that is compared with the thresholds.
        bool blends = false;          ///< Mixes the two nearest motions, rather than choosing the nearest.
        bool loop = false;
        float emptyLength = 1;  ///< Seconds, for a state without motions.
        float speed = 1;
        int speedParameter = -1;
        float fade = 0;  ///< Seconds taken to enter by `when`, or by another state's "next".
        Condition when;
        std::vector<Transition> transitions;
        std::vector<Event> events;  ///< In order of time.
    };

    struct Layer {
        /// Index of the state, or -1.
        int FindState(std::string_view state) const;

        std::string name;
        std::vector<std::string> mask;    ///< Bones moved, with all below them; empty for the whole figure.
        std::vector<std::string> except;  ///< Bones left out again, with all below them.
        float weight = 1;
        int defaultState = 0;
        std::vector<State> states;
        std::vector<Transition> transitions;  ///< Taken from any state.
    };

    /// The controller at assets/animators/<path>.json, cached; null when there is no such file.
    /// Throws `Error`, naming the file and the state, when it is malformed or names a missing clip.
    static std::shared_ptr<const AnimatorController> Load(std::string_view path);

    /// A copy that plays `replacement` wherever this one plays the clip of that name.
    std::shared_ptr<const AnimatorController> WithClip(std::string_view name,
                                                       const std::shared_ptr<const Clip>& replacement) const;

    /// Index of the parameter, or -1.
    int FindParameter(std::string_view name) const;

    std::string path;
    std::vector<Parameter> parameters;
    std::vector<Layer> layers;
    std::vector<std::shared_ptr<const Clip>> clips;
};

}  // namespace engine
