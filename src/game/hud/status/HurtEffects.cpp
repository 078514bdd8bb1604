/*
 * Answers hits in two independent ways. PLAYER_HURT starts a flash, and the fixed step then runs
 * the fade, as it also does while health is low, or else hides the image. ENEMYHITPLAYER brings
 * the attacker's node, from which PlayerHitTips picks a marker by direction; the marker then times
 * itself out.
 */
#include "game/hud/status/HurtEffects.h"

#include "engine/base/Time.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "game/core/EventName.h"
#include "game/hud/ControlPanel.h"
#include "game/hud/status/HPProgressUpdate.h"

namespace game {

using namespace engine;

using namespace ControlPanel;

namespace {

constexpr float kPulseBelowPercent = 30;
constexpr float kFadeSeconds = 0.25f;
constexpr float kMarkerSeconds = 2;

/// `side` is the sine of the angle from the view to the attacker, positive to the right.
const char* MarkerFor(double side) {
    // As angles the limits are about 17 and 44 degrees. A sine does not tell front from back, so
    // an attacker straight behind also gets middleTips.
    if (side < -0.7) return "leftTwoTips";
    if (side < -0.3) return "leftOneTips";
    if (side < 0.3) return "middleTips";
    if (side < 0.7) return "rightOneTips";
    return "rightTwoTips";
}

}  // namespace

void PlayerHurtEffect::OnCreate() {
    m_sprite = GetNode()->Require<Image>();
    m_progressScript = ControlPanel::Of(*this).GetInChildren<HPProgressUpdate>();
    Listen(EventName::PLAYER_HURT, &PlayerHurtEffect::ShowEffectSingle);
}

void PlayerHurtEffect::ShowEffectSingle() {
    // Hits during a flash are dropped; they neither restart nor lengthen it.
    if (m_isShowEffect) return;
    m_isShowEffect = true;
    m_sprite->SetColor(kShown);
    // Long enough for one fade out and one fade back in: 0.5 seconds.
    CallLater("cancelShowEffect", 2 * kFadeSeconds, &PlayerHurtEffect::cancelShowEffect);
}

void PlayerHurtEffect::OnFixedStep() {
    if (m_isShowEffect || m_progressScript->GetHpPercent() < kPulseBelowPercent) {
        showHurtEffect();
    } else {
        m_sprite->SetColor(kHidden);
    }
}

void PlayerHurtEffect::showHurtEffect() {
    const float opacity = m_sprite->Opacity();
    // The fade turns round at either end. This relies on the clamp below to land exactly on 0 or
    // 1: with steps of 0.02 s, the thirteenth passes 0.25 s and is cut to a share of 1.
    if (opacity == 0 || opacity == 1) {
        m_isShow = opacity == 0;
        updateTime = 0;
    }
    updateTime += Time::Delta();
    const float share = Clamp01(updateTime / kFadeSeconds);
    m_sprite->SetOpacity(m_isShow ? share : 1 - share);
}

void PlayerHitEffect::showHitEffect() {
    GetNode()->Require<Image>()->SetColor(kShown);
    isCDTime = true;
    timeCount = 0;
}

void PlayerHitEffect::hideEffect() {
    GetNode()->Require<Image>()->SetColor(kHidden);
    isCDTime = false;
}

void PlayerHitEffect::OnFrame() {
    if (!isCDTime) return;
    timeCount += Time::Delta();
    if (timeCount > kMarkerSeconds) hideEffect();
}

void PlayerHitTips::OnFirstFrame() {
    cameraTrans = Scene::Find("Main Camera");
    Listen(EventName::ENEMYHITPLAYER, &PlayerHitTips::EnemyHitPlayerEvent);
}

void PlayerHitTips::EnemyHitPlayerEvent(Node* enemy) {
    if (!enemy) return;
    const Vec3 toEnemy = Normalized(enemy->Position() - cameraTrans->Position());
    // With the view along (0, 0, 1) and the attacker towards (1, 0, 0), y is 1, which lights
    // rightTwoTips.
    const float side = glm::cross(cameraTrans->Forward(), toEnemy).y;
    GetNode()->Require<PlayerHitEffect>(MarkerFor(side))->showHitEffect();
}

}  // namespace game
