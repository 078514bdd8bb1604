#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace engine {
class Image;
struct SceneLoad;
}  // namespace engine

namespace game {

/// The scene between any two others: shows a tip and a bar while `GlobalData::m_nextScene` loads.
class Loading : public engine::Component {
private:
    void OnFirstFrame() override;
    void OnFrame() override;

    engine::Handle<engine::Image> m_loadingBar;
    engine::Handle<engine::Node> m_loadingPoint;
    engine::Vec3 m_pointStart{0};
    std::shared_ptr<const engine::SceneLoad> async;
};

}  // namespace game
