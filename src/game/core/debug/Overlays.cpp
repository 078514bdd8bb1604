/*
 * These components format a number and write it to the Text of their own node. ShowFPS counts in
 * OnFrame and leaves the rate in f_Fps, which OnFixedStep prints, so the text can repeat an old
 * rate between measurements. The other two write only when clicked or called.
 */
#include "game/core/debug/Overlays.h"

#include <fmt/format.h>

#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/platform/Input.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Text.h"
#include "game/core/FunctionSwitch.h"

namespace game {
namespace {

constexpr float kFpsInterval = 0.5f;

}  // namespace

void ShowFPS::OnFirstFrame() {
    f_LastInterval = engine::Time::RealNow();
    SetEnabled(FunctionSwitch::m_isDebug());
}

void ShowFPS::OnFrame() {
    ++i_Frames;
    const float elapsed = engine::Time::RealNow() - f_LastInterval;
    if (elapsed <= kFpsInterval) return;
    // Dividing by the time really elapsed, not by the nominal interval, keeps a late frame from
    // raising the rate: 31 frames in 0.52 s give about 59.6.
    f_Fps = static_cast<float>(std::exchange(i_Frames, 0)) / elapsed;
    f_LastInterval = engine::Time::RealNow();
}

void ShowFPS::OnFixedStep() {
    GetNode()->Require<engine::Text>()->SetText(engine::ToText(f_Fps));
}

void ShowPoint::OnClick(const engine::PointerEvent&) {
    const engine::Vec2 point = engine::Input::PointerPixel();
    GetNode()->Require<engine::Text>()->SetText(fmt::format("({:.1f}, {:.1f})", point.x, point.y));
}

void ShowProgressText::Describe(engine::ComponentType<ShowProgressText>& type) {
    type.Operation("SetProgressText", &ShowProgressText::SetProgressText);
}

void ShowProgressText::SetProgressText(float value) {
    // The cast cuts the fraction off instead of rounding, so 0.559 shows as 55.
    GetNode()->Require<engine::Text>()->SetText(std::to_string(static_cast<int>(value * 100)));
}

}  // namespace game
