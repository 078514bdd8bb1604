#pragma once

#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
class Graphic;
}  // namespace engine

namespace game {

/// The key cap on a control. It shows on the desktop only, and fades with its parent's picture.
class KeyHint : public engine::Component {
private:
    void OnCreate() override;
    void OnLateFrame() override;

    engine::Handle<engine::Graphic> m_control;
    engine::Handle<engine::CanvasGroup> m_group;
};

}  // namespace game
