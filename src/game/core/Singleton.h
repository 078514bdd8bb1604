#pragma once

#include "engine/scene/Scene.h"

namespace game {

/// Base of a plain service: made on first use and never destroyed.
template <class T>
class Singleton {
public:
    static T& Get() {
        static T& instance = *new T;
        return instance;
    }
};

/// Base of a service that is a component. An override of `OnCreate` calls this one first.
template <class T>
class SingletonComponent : public engine::Component {
public:
    /// Looks through the scene when none is recorded; null when there is none there either.
    static T* Instance() {
        if (!m_Instance) m_Instance = engine::Scene::FindComponent<T>();
        return m_Instance;
    }
    static T* Get() { return Instance(); }

    /// Destroys the service's node.
    static void Destroy() {
        if (m_Instance) m_Instance->GetNode()->Destroy();
        m_Instance = nullptr;
    }

protected:
    void OnCreate() override { m_Instance = static_cast<T*>(this); }

    static inline engine::Handle<T> m_Instance;
};

}  // namespace game
