#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace game {

/// On "Crosshair": tints every crosshair for the sight, and hides them all once the battle is won.
class CrosshairColorChange : public engine::Component {
public:
    void crossHair(engine::Color color);

private:
    void OnCreate() override;
    void EventGameSucess();

    std::vector<engine::Handle<engine::Image>> m_parts;
};

}  // namespace game
