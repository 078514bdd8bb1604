#pragma once

// A panel for tuning the battle camera. A digit in a node's name says which parameter the node stands for: 1 turning
// speed, 2 and 3 the widest and narrowest field of view, 4 and 5 the lowest and highest look angle, 6 smoothing.
// The parameter's value is its unit times the position of the slider "Slider_" + digit.

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace game {

namespace DebugUIManager {
/// The unit of the first parameter that `name` stands for; empty when there is none.
std::string GetEditorDefaultInfo(std::string_view name);
/// Sets every parameter that `name` stands for.
void SetGameInfo(std::string_view name, float value);
}  // namespace DebugUIManager

/// Applies, and shows, the product of slider and unit.
class ShowDebugValue : public engine::Component {
public:
    static void Describe(engine::ComponentType<ShowDebugValue>& type);

    void setProgressVal(float value);
    void setEditorVal(const std::string& text);
    void UpdateLabel();

private:
    void OnFirstFrame() override;

    float m_progressVal = 5;
    float m_editorVal = 0;
};

/// Shows the unit.
class ShowEditorValue : public engine::Component {
private:
    void OnFirstFrame() override;
};

/// Shows the slider's position.
class ShowSliderValue : public engine::Component {
public:
    static void Describe(engine::ComponentType<ShowSliderValue>& type);

    void UpdateLabel(float value);

private:
    void OnFirstFrame() override;
};

}  // namespace game
