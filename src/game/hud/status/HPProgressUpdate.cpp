/*
 * Turns each health value that arrives with UPDATEPROGRESS into the bar's fill, its text and the
 * glow at its end. At zero or below it also tells the fire button and sends the battle's failure.
 * SETPLAYERHP sets nothing here: it makes the bar store its present fill in GameStatistics.
 */
#include "game/hud/status/HPProgressUpdate.h"

#include "engine/base/Strings.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "game/battle/rules/GameStatistics.h"
#include "game/core/EventName.h"
#include "game/hud/BattleUIManager.h"
#include "game/hud/ControlPanel.h"
#include "game/hud/controls/FireButtonPress.h"
#include "game/player/role/PlayerData.h"
#include "game/profile/gear/HeroData.h"

namespace game {

using namespace engine;

using namespace ControlPanel;

namespace {

constexpr float kWoundedPercent = 85;
constexpr float kGlowBelowFill = 0.8f;

}  // namespace

void HPProgressUpdate::OnCreate() {
    const Node& bar = *GetNode()->Parent();
    m_hpImage = GetNode()->Require<Image>();
    m_progressText = bar.Require<Text>("hpProgressText");
    m_ProgressEffect = bar.Find("ef_xuetiao_guang");
    m_fireButtonScript = ControlPanel::Of(*this).Require<FireButtonPress>("fireButton");
    Listen(EventName::UPDATEPROGRESS, &HPProgressUpdate::HpProgress);
    Listen(EventName::RESURGENCE, &HPProgressUpdate::EventResurgence);
    Listen(EventName::SETPLAYERHP, &HPProgressUpdate::SendHpPercent);
}

void HPProgressUpdate::OnFirstFrame() {
    // The role has to answer by now: the maximum is the divisor for every later update, and while
    // it is 0 the call below takes the branch for death.
    if (const PlayerData* role = EventBus::Ask(EventName::GETPLAYERDATA)) {
        m_maxHP = static_cast<float>(role->HeroData1()->hero_total_HP);
    }
    HpProgress(m_maxHP);
}

void HPProgressUpdate::HpProgress(float curHp) {
    Report(Cue::HealthUpdated);
    m_curHp = curHp;
    if (curHp > 0) {
        m_hpImage->SetFillAmount(curHp / m_maxHP);
        m_progressText->SetText(ToText(curHp) + "/" + ToText(m_maxHP));
    } else {
        m_hpImage->SetFillAmount(0);
        m_progressText->SetText("0/0");
        m_fireButtonScript->playerDie();
        EventBus::Send(EventName::GAMEFAIL_ROLEDEAD);
    }
    // With a maximum of 200, health of 169 is 84.5 percent and reports the cue, while 170 is
    // exactly 85 and does not. Without a maximum GetHpPercent gives 0, which would pass for
    // wounded.
    if (m_maxHP > 0 && GetHpPercent() < kWoundedPercent) Report(Cue::Wounded);
    // Comes after the fill is set, since the glow reads it back from the image.
    if (m_ProgressEffect) PlaceGlow();
}

// A bar 300 wide and half full puts the glow 150 to the right of the bar's position.
void HPProgressUpdate::PlaceGlow() {
    const float fill = m_hpImage->FillAmount();
    m_ProgressEffect->SetActive(fill < kGlowBelowFill);
    // The bar's pivot is at its left end.
    m_ProgressEffect->SetLocalPosition(GetNode()->LocalPosition() +
                                       kRight * (GetNode()->Require<Rect>()->Width() * fill));
}

void HPProgressUpdate::SendHpPercent() {
    // The cast drops the fraction, so a fill of 0.999 is stored as 99.
    GameStatistics::setHpPercent(static_cast<int>(m_hpImage->FillAmount() * 100));
}

void HPProgressUpdate::EventResurgence() {
    BattleUIManager::Instance()->HideEventMask(true, BattleUIManager::HideMaskType::E_commom);
}

}  // namespace game
