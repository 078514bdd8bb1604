#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

/// How far an asynchronous load has come.
struct SceneLoad {
    float progress = 0;  ///< 0..1.
    bool done = false;
};

/// The one scene that is loaded, together with the nodes kept across scenes.
namespace Scene {

const std::string& Name();

/// Switches at the end of the frame. A scene that is missing or malformed is logged, and the old one stays.
void Load(std::string_view name);
/// By position in the "order" of assets/scenes.json.
void Load(int index);
/// Frees the models and scene files that are out of use, reads the scene over several frames, then switches by itself.
std::shared_ptr<const SceneLoad> LoadAsync(std::string_view name);
bool Exists(std::string_view name);

const std::vector<Node*>& Roots();
/// Visits active nodes depth first, until `visit` returns false. It must not change the hierarchy.
void VisitActive(const std::function<bool(Node&)>& visit);

// Scene-wide searches see active nodes only.

/// By name, or by a path that may start at any depth ("panel/ok") or at a root ("/Canvas/panel").
Node* Find(std::string_view path);
Node* FindWithTag(std::string_view tag);
std::vector<Node*> FindAllWithTag(std::string_view tag);

template <class T>
T* FindComponent() {
    T* match = nullptr;
    VisitActive([&](Node& node) { return !(match = node.Get<T>()); });
    return match;
}

template <class T>
std::vector<T*> FindComponents() {
    std::vector<T*> matches;
    VisitActive([&](Node& node) {
        for (T* match : node.GetAll<T>()) matches.push_back(match);
        return true;
    });
    return matches;
}

}  // namespace Scene
}  // namespace engine
