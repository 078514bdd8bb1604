/*
 * Ties labels and sliders to the camera controllers through the digits in node names. On its first
 * frame `ShowDebugValue` takes a slider's position and a unit; `UpdateLabel` multiplies them,
 * writes the product to the controllers through `SetGameInfo` and shows it. Later calls of
 * `setProgressVal` or `setEditorVal` replace one factor and repeat that step. The scene must hold
 * "CameraRoot", "Main Camera" and the sliders that the labels' digits refer to.
 */
#include "game/core/debug/CameraTuning.h"

#include <optional>

#include "engine/base/Strings.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Slider.h"
#include "game/player/camera/CameraRootController.h"
#include "game/player/camera/FPSCameraController.h"

namespace game {
namespace {

// The values are the digit characters themselves, '1' to '6', so a parameter can be searched for
// in a name and appended to one. Reordering them changes what the scene's node names mean.
enum Parameter : char { Speed = '1', MaxFov, MinFov, DownAngle, UpAngle, Smoothing };

// The result follows the order of the enum, not of the name: "Label_52" gives `MaxFov`, then
// `UpAngle`. A digit counts wherever it stands in the name.
std::vector<Parameter> ParametersOf(std::string_view name) {
    std::vector<Parameter> found;
    for (Parameter parameter : {Speed, MaxFov, MinFov, DownAngle, UpAngle, Smoothing}) {
        if (name.find(parameter) != std::string_view::npos) found.push_back(parameter);
    }
    return found;
}

template <class T>
T& RequireInScene(const std::string& name) {
    return *engine::Handle<engine::Node>(engine::Scene::Find(name))->Require<T>();
}

CameraRootController& Rig() {
    return RequireInScene<CameraRootController>("CameraRoot");
}

FPSCameraController& Camera() {
    return RequireInScene<FPSCameraController>("Main Camera");
}

float UnitOf(Parameter parameter) {
    switch (parameter) {
        case Speed:
            return Rig().GetSpeedUnit();
        case MaxFov:
        case MinFov:
            return Camera().GetFovUnit();
        case DownAngle:
        case UpAngle:
            return Rig().GetAngleUnit();
        default:
            return Camera().GetSmoothUnit();
    }
}

void Set(Parameter parameter, float value) {
    // Only the fields of view and the look angles use the whole number, cut towards zero: 59.8
    // becomes 59 and -30.7 becomes -30. Speed and smoothing keep their fraction.
    const float whole = std::trunc(value);
    switch (parameter) {
        case Speed:
            Rig().SetCameraMoveSpeed(value);
            break;
        case MaxFov:
            Camera().maxFov = whole;
            break;
        case MinFov:
            Camera().minFov = whole;
            break;
        case DownAngle:
            Rig().m_DownAngle = whole;
            break;
        case UpAngle:
            Rig().m_UpAngle = whole;
            break;
        case Smoothing:
            Camera().SetSmooth(value);
            break;
    }
}

/// The position of the slider of the last parameter that the node stands for.
std::optional<float> SliderValue(const engine::Node& node) {
    const std::vector<Parameter> parameters = ParametersOf(node.Name());
    if (parameters.empty()) return std::nullopt;
    // A node named with 2 and 3 reads "Slider_3", while its unit is looked up for 2; the two share
    // one unit, so the product fits both.
    return RequireInScene<engine::Slider>(std::string("Slider_") + char{parameters.back()}).GetValue();
}

void Show(const engine::Node& node, const std::string& text) {
    if (auto* label = node.Get<engine::Text>()) label->SetText(text);
}

}  // namespace

std::string DebugUIManager::GetEditorDefaultInfo(std::string_view name) {
    const std::vector<Parameter> parameters = ParametersOf(name);
    return parameters.empty() ? "" : engine::ToText(UnitOf(parameters.front()));
}

void DebugUIManager::SetGameInfo(std::string_view name, float value) {
    for (Parameter parameter : ParametersOf(name)) Set(parameter, value);
}

void ShowDebugValue::Describe(engine::ComponentType<ShowDebugValue>& type) {
    type.Operation("setProgressVal", &ShowDebugValue::setProgressVal);
    type.Operation("setEditorVal", &ShowDebugValue::setEditorVal);
    type.Operation("UpdateLabel", &ShowDebugValue::UpdateLabel);
}

void ShowDebugValue::OnFirstFrame() {
    // Assigned directly, because `setProgressVal` would apply a product while `m_editorVal` is
    // still 0 and so write 0 to the camera. The call below then applies both factors at once. A
    // node without a digit keeps the default position.
    m_progressVal = SliderValue(*GetNode()).value_or(m_progressVal);
    setEditorVal(DebugUIManager::GetEditorDefaultInfo(GetNode()->Name()));
}

void ShowDebugValue::setProgressVal(float value) {
    m_progressVal = value;
    UpdateLabel();
}

void ShowDebugValue::setEditorVal(const std::string& text) {
    // Text that does not parse counts as 0, and the product 0 is then applied like any other.
    m_editorVal = engine::ParseFloat(text).value_or(0);
    UpdateLabel();
}

void ShowDebugValue::UpdateLabel() {
    const float value = m_progressVal * m_editorVal;
    // The label shows the product before any cut: position 5 times unit 12.5 shows 62.5, while a
    // field of view is set to 62.
    DebugUIManager::SetGameInfo(GetNode()->Name(), value);
    Show(*GetNode(), engine::ToText(value));
}

void ShowEditorValue::OnFirstFrame() {
    Show(*GetNode(), DebugUIManager::GetEditorDefaultInfo(GetNode()->Name()));
}

void ShowSliderValue::Describe(engine::ComponentType<ShowSliderValue>& type) {
    type.Operation("UpdateLabel", &ShowSliderValue::UpdateLabel);
}

void ShowSliderValue::OnFirstFrame() {
    // A node without a digit keeps the text it has.
    if (const std::optional<float> value = SliderValue(*GetNode())) UpdateLabel(*value);
}

void ShowSliderValue::UpdateLabel(float value) {
    Show(*GetNode(), engine::ToText(value));
}

}  // namespace game
