#pragma once

#include "engine/scene/Node.h"

namespace game {

/// On the HUD's root: puts the fail board on the child "Canvas" when the battle is lost.
class SceneUI : public engine::Component {
private:
    void OnCreate() override;
    void EventShowFailBoard();

    engine::Handle<engine::Node> m_canvas;
    engine::Handle<engine::Node> m_go;
};

}  // namespace game
