#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Component.h"

namespace engine {

/// Poses the nodes below its own by the states of an `AnimatorController`, and calls the states' events on every
/// component of its node. Switched off, it leaves the last pose standing; switched on again, it starts from the
/// default states, with its parameters as they were.
///
/// A state is named "Layer.State", or "State" for the first layer that has one. An unknown name is a logged error.
class Animator : public Component {
public:
    static void Describe(ComponentType<Animator>& type);
    /// The frame loop's call: advances every enabled animator.
    static void AdvanceAll(float gameSeconds, float realSeconds);

    const std::shared_ptr<const AnimatorController>& Controller() const { return m_controller; }
    /// Starts from the controller's default states. Parameters of the same name keep their values.
    void SetController(std::shared_ptr<const AnimatorController> controller);

    /// Parameters read back as written, whether or not the controller declares them; one never written reads 0.
    void SetFloat(std::string_view name, float value);
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    float GetFloat(std::string_view name) const;
    int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }

    /// Cuts to the start of the state.
    void Play(std::string_view state);
    /// Fades to the state. If it is the current one it carries on, unless it has ended: then it plays again.
    void CrossFade(std::string_view state, float seconds);
    /// `CrossFade` over a share of the length of the layer's current state.
    void CrossFadeByShare(std::string_view state, float share);

    /// A state is current from the moment a fade to it starts. Empty without such a layer.
    std::string_view CurrentState(int layer = 0) const;
    /// Whether the layer's current state has that name, full or bare.
    bool IsInState(std::string_view state, int layer = 0) const;
    /// How many times over the current state has played: 0.5 is half way, 1 or more means a single play has ended.
    float StateProgress(int layer = 0) const;
    /// Seconds that the current state's clip lasts at speed 1.
    float StateLength(int layer = 0) const;
    /// The local positions at every key of the current state's motions that move the animated node itself; none
    /// without such a layer, or when they leave its position alone.
    std::vector<Vec3> StatePositionKeys(int layer = 0) const;

    void SetLayerWeight(int layer, float weight);
    void SetSpeed(float speed) { m_speed = speed; }

private:
    using State = AnimatorController::State;

    /// A state that is current, or is still fading out.
    struct Playback {
        int state = 0;
        float progress = 0;
        float weight = 1;    ///< Over all the playbacks before it.
        float fadeRate = 0;  ///< Weight gained per second.
        bool started = false;
    };

    struct Layer {
        std::vector<Playback> playbacks;  ///< Oldest first; the last is current.
        int selected = -1;                ///< The state whose "when" held last frame.
        float weight = 1;
        std::vector<float> mask;
    };

    struct StateId {
        int layer = -1;
        int state = -1;
    };

    /// Two of a state's clips, and the share of the second.
    struct Blend {
        int first = -1;
        int second = -1;
        float share = 0;
    };

    void OnEnable() override;
    void OnDisable() override;

    void Rewind();
    void Bind();
    bool HasLayer(int layer) const { return layer >= 0 && layer < static_cast<int>(m_layers.size()); }
    const State& Current(int layer) const;
    StateId Find(std::string_view state) const;
    StateId FindOrReport(std::string_view state) const;
    void Enter(StateId id, float fade);
    Blend BlendOf(const State& state) const;
    float LengthOf(const State& state) const;

    void Advance(float seconds);
    void FollowRules(int layer);
    void AdvanceLayer(int layer, float seconds, std::vector<std::string>& events);
    void SampleState(const State& state, float progress, Rig::Pose& pose) const;
    void ShowPose();

    std::shared_ptr<const AnimatorController> m_controller;
    float m_speed = 1;
    bool m_realTime = false;  ///< Runs on at time scale 0.

    std::vector<std::string> m_parameterNames;  ///< The controller's, in its order, and then any others written.
    std::vector<float> m_parameters;
    std::vector<Layer> m_layers;
    Rig m_rig;
    std::vector<Rig::Binding> m_bindings;  ///< Per clip of the controller.
    bool m_bound = false;
};

}  // namespace engine
