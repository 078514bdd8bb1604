#pragma once

// Small components that any scene or template may carry.

#include "engine/scene/Component.h"

namespace engine {
class Template;
}

namespace game {

/// Destroys its node `delayTime` game seconds after its creation.
class AutoDestroy : public engine::Component {
public:
    static void Describe(engine::ComponentType<AutoDestroy>& type);

    float delayTime = 0;

private:
    void OnCreate() override;
    void DestroySelf();
};

/// Gives a button its click sound.
class AudioPlayEffect : public engine::Component {
public:
    static void Describe(engine::ComponentType<AudioPlayEffect>& type);

    void AudioPlay();
};

/// Holds one copy of a template, such as a gun in a hand.
class CustomPoint : public engine::Component {
public:
    /// Replaces the copy unless it is of that template already; null leaves the point empty.
    engine::Node* Attach(const engine::Template* source);

private:
    const engine::Template* m_source = nullptr;
    engine::Handle<engine::Node> m_Child;
};

/// Remembers the kind of its node's latest contact.
class ColliderEvent : public engine::Component {
public:
    enum class ColliderEventType { T_None, T_TrigEnter, T_TrigStay, T_TrigExit, T_CollEnter, T_CollStay, T_CollExit };

    ColliderEventType m_ColliderType = ColliderEventType::T_None;

private:
    void OnTriggerEnter(const engine::Contact&) override { m_ColliderType = ColliderEventType::T_TrigEnter; }
    void OnTriggerStay(const engine::Contact&) override { m_ColliderType = ColliderEventType::T_TrigStay; }
    void OnTriggerExit(const engine::Contact&) override { m_ColliderType = ColliderEventType::T_TrigExit; }
    void OnCollision(const engine::Contact&) override { m_ColliderType = ColliderEventType::T_CollEnter; }
};

}  // namespace game
