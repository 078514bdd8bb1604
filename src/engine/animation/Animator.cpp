/*
 * Plays the states of a controller and turns them into a pose. On each call, Advance binds the rig
 * if needed, lets FollowRules choose a state for each layer, moves that layer's playbacks on in
 * AdvanceLayer, shows the mixed pose and then calls the events that were passed. A layer holds a
 * stack of playbacks: a fade pushes a new one, and the older ones go once a later one covers them.
 * States, clips and parameters are addressed by index, so m_layers, m_bindings and the front of
 * m_parameters must keep the controller's order.
 */
#include "engine/animation/Animator.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/ResourceField.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/RunningList.h"

namespace engine {
namespace {

// In seconds. AdvanceLayer divides by the length of a state, so LengthOf must not return 0.
constexpr float kShortestState = 1e-3f;
// Bounds how many fades can overlap in a layer, as ShowPose samples and mixes each playback.
constexpr std::size_t kMaxPlaybacks = 6;

RunningList<Animator> animators;

/// Adds the events that a state passes on its way from one progress to another; `from` itself counts only at the start.
void CollectEvents(const AnimatorController::State& state, float from, float to, bool atStart,
                   std::vector<std::string>& events) {
    if (state.events.empty()) return;
    // Progress counts laps, so a looping state passes an event again on each lap. From 0.9 to 1.2
    // with an event at 0.1, lap 0 puts it at 0.1, already passed, and lap 1 at 1.1, which fires.
    // Without a loop there is lap 0 alone, so no event repeats.
    const float firstLap = state.loop ? std::floor(from) : 0;
    const float lastLap = state.loop ? std::floor(to) : 0;
    for (float lap = firstLap; lap <= lastLap; ++lap) {
        for (const auto& event : state.events) {
            const float at = lap + event.at;
            if ((at > from || atStart) && at <= to) events.push_back(event.operation);
        }
    }
}

}  // namespace

void Animator::Describe(ComponentType<Animator>& type) {
    type.Field("controller", [](Animator& self, const Value& json, const FieldContext&) {
        self.SetController(ReadResource<AnimatorController>(json, "animator controller"));
    });
    type.Field("speed", &Animator::m_speed);
    type.Field("realTime", &Animator::m_realTime);
}

void Animator::AdvanceAll(float gameSeconds, float realSeconds) {
    animators.ForEach("Animator", [=](Animator& each) { each.Advance(each.m_realTime ? realSeconds : gameSeconds); });
}

void Animator::OnEnable() {
    animators.Add(this);
}

void Animator::OnDisable() {
    animators.Remove(this);
    Rewind();
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    m_controller = std::move(controller);
    m_bound = false;
    // Without a controller there are no layers either, so HasLayer fails and Rewind visits
    // nothing. The parameters stay for the next controller.
    m_layers.clear();
    if (!m_controller) return;

    // The controller's parameters go in first, because conditions and selectors index m_parameters
    // directly. The old values are then written over the initial ones: with Speed 3 and Aim 1
    // held, a controller that declares Aim 0 and Dir 0 ends up with Aim 1, Dir 0, Speed 3.
    const std::vector<std::string> oldNames = std::exchange(m_parameterNames, {});
    const std::vector<float> oldValues = std::exchange(m_parameters, {});
    for (const auto& parameter : m_controller->parameters) SetFloat(parameter.name, parameter.initial);
    for (std::size_t i = 0; i < oldNames.size(); ++i) SetFloat(oldNames[i], oldValues[i]);
    for (const auto& layer : m_controller->layers) m_layers.emplace_back().weight = layer.weight;
    Rewind();
}

void Animator::Rewind() {
    for (std::size_t i = 0; i < m_layers.size(); ++i) {
        m_layers[i].playbacks = {{.state = m_controller->layers[i].defaultState}};
        // Makes a "when" that already holds count as a change at the next Advance, so that its
        // state is entered again.
        m_layers[i].selected = -1;
    }
}

// Put off until the first Advance after a controller is set. SampleState uses one index for both a
// clip and its binding, so the two lists must run in the same order.
void Animator::Bind() {
    m_bound = true;
    m_bindings.clear();
    for (const auto& clip : m_controller->clips) m_bindings.push_back(m_rig.Bind(*GetNode(), *clip));
    for (std::size_t i = 0; i < m_layers.size(); ++i) {
        m_layers[i].mask = m_rig.MaskWeights(m_controller->layers[i].mask, m_controller->layers[i].except);
    }
}

void Animator::SetFloat(std::string_view name, float value) {
    const std::size_t index = std::ranges::find(m_parameterNames, name) - m_parameterNames.begin();
    // Both lists grow together, so a name that is not found gives an index equal to their size.
    if (index == m_parameters.size()) {
        m_parameterNames.emplace_back(name);
        m_parameters.emplace_back();
    }
    m_parameters[index] = value;
}

float Animator::GetFloat(std::string_view name) const {
    const std::size_t index = std::ranges::find(m_parameterNames, name) - m_parameterNames.begin();
    return index < m_parameters.size() ? m_parameters[index] : 0;
}

Animator::StateId Animator::Find(std::string_view state) const {
    for (int layer = 0; HasLayer(layer); ++layer) {
        const auto& definition = m_controller->layers[layer];
        std::string_view bare = state;
        // The dot is tested as well as the name: from "Arms.Wave" a layer "Arm" cuts nothing off,
        // while a layer "Arms" leaves "Wave".
        if (bare.starts_with(definition.name) && bare.substr(definition.name.size()).starts_with('.')) {
            bare.remove_prefix(definition.name.size() + 1);
        }
        if (const int index = definition.FindState(bare); index >= 0) return {layer, index};
    }
    return {};
}

Animator::StateId Animator::FindOrReport(std::string_view state) const {
    const StateId id = Find(state);
    if (id.layer < 0) {
        LogError(fmt::format("{}: animator \"{}\" has no state \"{}\"", GetNode()->Path(),
                             m_controller ? m_controller->path : "", state));
    }
    return id;
}

void Animator::Enter(StateId id, float fade) {
    std::vector<Playback>& playbacks = m_layers[id.layer].playbacks;
    // There is nothing to fade from before the layer's first frame.
    if (fade <= 0 || !playbacks.front().started) {
        playbacks = {{.state = id.state}};
        return;
    }
    // The next oldest becomes the base, which ShowPose draws in full whatever its weight.
    if (playbacks.size() >= kMaxPlaybacks) playbacks.erase(playbacks.begin());
    // A fade of 0.25 seconds gains weight at 4 per second. The test above keeps a fade of 0 away
    // from this division.
    playbacks.push_back({.state = id.state, .weight = 0, .fadeRate = 1 / fade});
}

void Animator::Play(std::string_view state) {
    if (const StateId id = FindOrReport(state); id.layer >= 0) Enter(id, 0);
}

void Animator::CrossFade(std::string_view state, float seconds) {
    const StateId id = FindOrReport(state);
    if (id.layer < 0) return;
    const Playback& playback = m_layers[id.layer].playbacks.back();
    const State& current = Current(id.layer);
    // A state without motions has nothing to end, so it counts as going on.
    const bool goesOn = current.loop || current.motions.empty() || playback.progress < 1;
    if (playback.state != id.state || !goesOn) Enter(id, seconds);
}

// The share is of the state being left: 0.25 of a state of 2 seconds fades for 0.5 seconds. An
// unknown name gives layer -1 and so a length of 0, and CrossFade then logs it.
void Animator::CrossFadeByShare(std::string_view state, float share) {
    CrossFade(state, share * StateLength(Find(state).layer));
}

const Animator::State& Animator::Current(int layer) const {
    return m_controller->layers[layer].states[m_layers[layer].playbacks.back().state];
}

std::string_view Animator::CurrentState(int layer) const {
    return HasLayer(layer) ? Current(layer).name : std::string_view();
}

std::vector<Vec3> Animator::StatePositionKeys(int layer) const {
    std::vector<Vec3> keys;
    if (!HasLayer(layer)) return keys;
    for (const AnimatorController::Motion& motion : Current(layer).motions) {
        for (const Track& track : m_controller->clips[motion.clip]->tracks) {
            if (!track.target.empty() || track.property != Track::Property::Position) continue;
            for (const glm::vec4& key : track.values) keys.emplace_back(key);
        }
    }
    return keys;
}

bool Animator::IsInState(std::string_view state, int layer) const {
    if (!HasLayer(layer)) return false;
    const StateId id = Find(state);
    // Find stops at the first layer that has a bare name. With "Idle" in layers 0 and 1, a
    // question about layer 1 is answered by comparing names; full names are answered by the
    // indices.
    return CurrentState(layer) == state || (id.layer == layer && id.state == m_layers[layer].playbacks.back().state);
}

float Animator::StateProgress(int layer) const {
    return HasLayer(layer) ? m_layers[layer].playbacks.back().progress : 0;
}

float Animator::StateLength(int layer) const {
    return HasLayer(layer) ? LengthOf(Current(layer)) : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (HasLayer(layer)) m_layers[layer].weight = Clamp01(weight);
}

Animator::Blend Animator::BlendOf(const State& state) const {
    const auto& motions = state.motions;
    if (motions.empty()) return {};
    const float value = state.selector < 0 ? 0 : m_parameters[state.selector];
    // The binary search needs the motions sorted by threshold, as the parser leaves them. With
    // thresholds 0, 2 and 6, a value of 3 lies between the last two with a share of 0.25; values
    // outside the range take the clip at that end.
    const auto above = std::ranges::upper_bound(motions, value, {}, &AnimatorController::Motion::threshold);
    if (above == motions.begin()) return {above->clip};
    const auto below = above - 1;
    if (above == motions.end()) return {below->clip};
    // The threshold above is greater than the value and the one below is not, so the divisor is
    // above 0.
    const float share = (value - below->threshold) / (above->threshold - below->threshold);
    if (!state.blends) return {share < 0.5f ? below->clip : above->clip};
    return {below->clip, above->clip, share};
}

// Blended clips give a blended length: 1 and 2 seconds with a share of 0.25 last 1.25 seconds. The
// speed of the state is left to AdvanceLayer.
float Animator::LengthOf(const State& state) const {
    const Blend blend = BlendOf(state);
    float length = blend.first < 0 ? state.emptyLength : m_controller->clips[blend.first]->length;
    if (blend.second >= 0) length = Lerp(length, m_controller->clips[blend.second]->length, blend.share);
    return std::max(length, kShortestState);
}

void Animator::Advance(float seconds) {
    if (!m_controller) return;
    if (!m_bound) Bind();
    std::vector<std::string> events;
    for (int layer = 0; HasLayer(layer); ++layer) {
        // Before the time step, so that a state entered here already moves in this frame.
        FollowRules(layer);
        AdvanceLayer(layer, seconds * m_speed, events);
    }
    ShowPose();
    // Last, so that handlers see this frame's pose and may do anything to this animator.
    for (const std::string& operation : events) {
        // Asked again for each event, since the handler of the one before may have ended the node.
        if (GetNode()->IsAlive() && GetNode()->CallOperation(operation) == 0) {
            LogError(fmt::format("{}: no component has the operation \"{}\"", GetNode()->Path(), operation));
        }
    }
}

void Animator::FollowRules(int layer) {
    const auto& definition = m_controller->layers[layer];
    const Playback playback = m_layers[layer].playbacks.back();

    const auto wanted =
        std::ranges::find_if(definition.states, [&](const State& s) { return s.when.Holds(m_parameters); });
    const int selected = wanted == definition.states.end() ? -1 : static_cast<int>(wanted - definition.states.begin());
    // A "when" acts when it becomes the first that holds, not for as long as it holds. Transitions
    // can therefore leave its state without being pulled back on the next frame.
    const bool changed = std::exchange(m_layers[layer].selected, selected) != selected;
    if (changed && selected >= 0) {
        const bool goesOn = selected == playback.state && (wanted->loop || !playback.started);
        if (!goesOn) return Enter({layer, selected}, wanted->fade);
    }

    const auto isDue = [&](const auto& rule) {
        return playback.progress >= rule.after && rule.when.Holds(m_parameters);
    };
    for (const auto& rule : definition.transitions) {
        // Skips the current state; otherwise a rule that keeps holding would restart it each
        // frame. A state's own transitions, below, may lead back to itself.
        if (rule.to != playback.state && isDue(rule)) return Enter({layer, rule.to}, rule.fade);
    }
    for (const auto& rule : Current(layer).transitions) {
        if (isDue(rule)) return Enter({layer, rule.to}, rule.fade);
    }
}

void Animator::AdvanceLayer(int layer, float seconds, std::vector<std::string>& events) {
    std::vector<Playback>& playbacks = m_layers[layer].playbacks;
    // Playbacks that are fading out advance too, and still send their events.
    for (Playback& playback : playbacks) {
        const State& state = m_controller->layers[layer].states[playback.state];
        const float speed = state.speed * (state.speedParameter < 0 ? 1 : m_parameters[state.speedParameter]);
        const float from = playback.progress;
        // Progress does not run backwards: a negative speed holds it where it is.
        playback.progress += std::max(seconds * speed, 0.0f) / LengthOf(state);
        playback.weight = Clamp01(playback.weight + playback.fadeRate * seconds);
        CollectEvents(state, from, playback.progress, !std::exchange(playback.started, true), events);
    }
    // Finds the newest playback at full weight and drops those before it. With weights 1, 1 and
    // 0.4 the first goes. The last playback is not erased, so the layer keeps a current state.
    const auto covering = std::find_if(playbacks.rbegin(), playbacks.rend(), [](auto& p) { return p.weight >= 1; });
    if (covering != playbacks.rend()) playbacks.erase(playbacks.begin(), covering.base() - 1);
}

void Animator::SampleState(const State& state, float progress, Rig::Pose& pose) const {
    // A looping state at 2.3 shows 0.3 of its clip; one that does not loop stays on its last
    // moment.
    const float share = state.loop ? progress - std::floor(progress) : std::min(progress, 1.0f);
    const auto sample = [&](int index, Rig::Pose& into) {
        const Clip& clip = *m_controller->clips[index];
        Rig::Sample(clip, m_bindings[index], share * clip.length, into);
    };
    const Blend blend = BlendOf(state);
    if (blend.first < 0) return;
    if (blend.share <= 0) return sample(blend.first, pose);
    // Copied before the first clip writes into `pose`, so that both clips start from the same
    // base. Both are sampled at the same share, which keeps clips of different lengths in step.
    Rig::Pose second = pose;
    sample(blend.first, pose);
    sample(blend.second, second);
    m_rig.Mix(pose, second, blend.share);
}

void Animator::ShowPose() {
    // Shared by all animators, to spare them allocating every frame.
    static Rig::Pose pose, layerPose, statePose;
    // Starting from rest keeps the last frame's pose out of this one.
    pose = m_rig.RestPose();
    for (std::size_t i = 0; i < m_layers.size(); ++i) {
        const Layer& layer = m_layers[i];
        const auto& states = m_controller->layers[i].states;
        // A layer resting in a state without motions lets the layers below show through.
        const bool isEmpty = layer.playbacks.size() == 1 && states[layer.playbacks[0].state].motions.empty();
        if (isEmpty || layer.weight <= 0) continue;
        layerPose = pose;
        SampleState(states[layer.playbacks[0].state], layer.playbacks[0].progress, layerPose);
        for (auto playback = layer.playbacks.begin() + 1; playback != layer.playbacks.end(); ++playback) {
            // Each playback starts from the layers below, so fading to a state without motions
            // fades this layer out.
            statePose = pose;
            SampleState(states[playback->state], playback->progress, statePose);
            // Eases the linear weight at both ends: 0.25 mixes as about 0.16, while 0.5 stays 0.5.
            m_rig.Mix(layerPose, statePose, glm::smoothstep(0.0f, 1.0f, playback->weight));
        }
        m_rig.Mix(pose, layerPose, layer.weight, &layer.mask);
    }
    m_rig.Apply(pose);
}

}  // namespace engine
