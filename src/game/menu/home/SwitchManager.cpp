/*
 * Drives one settings switch, choosing by node name whether it stands for effects, music or aim
 * assist. A click reads the present state, stores its opposite and redraws from the stored value.
 * Effects and music are stored as "closed" flags, aim assist as an "on" flag, and IsOn evens out
 * the difference.
 */
#include "game/menu/home/SwitchManager.h"

#include "engine/ui/Image.h"
#include "game/core/GlobalData.h"
#include "game/menu/GuideCodes.h"
#include "game/menu/Widgets.h"
#include "game/profile/PlayerDataManager.h"

namespace game {
namespace {

constexpr std::string_view kEffects = "musicEffect";
constexpr std::string_view kMusic = "musicVol";

// Local x of the parts.
constexpr float kKnobOff = -19;
// The knob and the label move in opposite directions: switching on takes the knob from -19 to 81
// and the label from 22 to -22.
constexpr float kKnobOn = 81;
constexpr float kLabelOff = 22;
constexpr float kLabelOn = -22;

}  // namespace

void SwitchManager::OnClick(const engine::PointerEvent&) {
    PlayerDataManager& profile = PlayerDataManager::GetInstance();
    // Read before anything is stored, as IsOn looks at the very values changed below.
    const bool switchOff = IsOn();
    if (GetNode()->Name() == kEffects) {
        engine::EventBus::Send(EventName::EFFECT, switchOff);
        // The profile and the global flag are written together and must stay equal.
        profile.P_playerinfo.m_IsEffectclose = GlobalData::isCloseEffect = switchOff;
    } else if (GetNode()->Name() == kMusic) {
        engine::EventBus::Send(EventName::MUSIC, switchOff);
        profile.P_playerinfo.m_IsMusicClose = GlobalData::isCloseMusic = switchOff;
    } else {
        GuideCodes::Send(GuideCodes::Finish::AimAssistSwitched);
        // Inverted because this setter takes "on", where the other two branches store "closed".
        profile.SetIsAssistAim(!switchOff);
    }
    // Must follow the store, since ShowState asks IsOn again.
    ShowState();
    Widgets::PlayClick();
}

bool SwitchManager::IsOn() const {
    const PlayerDataManager& profile = PlayerDataManager::GetInstance();
    if (GetNode()->Name() == kEffects) return !profile.P_playerinfo.m_IsEffectclose;
    if (GetNode()->Name() == kMusic) return !profile.P_playerinfo.m_IsMusicClose;
    return profile.IsAssistAim();
}

void SwitchManager::ShowState() const {
    const bool on = IsOn();
    GetNode()->Require("Button")->SetLocalPosition({on ? kKnobOn : kKnobOff, 0, 0});
    auto* background = GetNode()->Require<engine::Image>("onImage");
    // Made transparent instead of inactive, because the label sits under this node and still has
    // to show "OFF".
    background->SetColor({1, 1, 1, on ? 1.f : 0.f});
    auto* label = background->GetNode()->Require<engine::Text>("Text");
    label->GetNode()->SetLocalPosition({on ? kLabelOn : kLabelOff, 0, 0});
    label->SetText(on ? "ON" : "OFF");
}

}  // namespace game
