/*
 * Shows a picture at full strength for each threat and lets a tween fade it out. A zombie's strike
 * picks one of four claw images by hand and enemy type. The warnings share the single image on
 * their own node and swap its sprite, so a later sign replaces an earlier one. The grenade's
 * warning also reports two cues after a delay.
 */
#include "game/hud/status/ThreatEffects.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/Node.h"
#include "engine/services/Scheduler.h"
#include "engine/services/Tweens.h"
#include "engine/ui/Image.h"
#include "game/core/EventName.h"
#include "game/core/audio/AudioMusicManager.h"
#include "game/enemy/EnemyModel.h"
#include "game/hud/ControlPanel.h"

namespace game {

using namespace engine;

using namespace ControlPanel;

namespace {

/// From full strength, whatever an earlier fade has left.
void FadeAway(Image& image, float seconds) {
    image.SetColor(kShown);
    // The callback holds the image by reference, so the image has to live as long as the tween
    // runs.
    Tweens::Value(*image.GetNode(), 1, 0, seconds, [&image](float opacity) { image.SetOpacity(opacity); });
}

}  // namespace

void ZombiAttackEffect::OnCreate() {
    // Each claw starts hidden, and the fade brings it back to opacity 0, so nothing has to switch
    // it off after a strike.
    const auto claw = [this](const char* name) {
        Image* image = GetNode()->Require<Image>(name);
        image->SetColor(kHidden);
        return image;
    };
    m_image_left = claw("leftImage");
    m_image_right = claw("rightImage");
    m_image_leftBig = claw("leftImageBig");
    m_image_rightBig = claw("rightImageBig");
    Listen(EventName::SHOW_ZOMBIE_ATTACK, &ZombiAttackEffect::ShowEffect);
}

void ZombiAttackEffect::ShowEffect(EnemyModel* enemy, int hand) {
    // Any value other than 1 counts as the right hand.
    const bool left = hand == 1;
    if (enemy->enemy_type == EnemyModel::ZOMBIE_NM1) {
        AudioMusicManager::PlayEffectByID(left ? "Zombie_Male_Attack01" : "Zombie_Male_Attack02", enemy->m_Audio);
    } else if (enemy->enemy_type == EnemyModel::ZOMBIE_NF1) {
        AudioMusicManager::PlayEffectByID(left ? "Zombie_Female_Attack01" : "Zombie_Female_Attack02", enemy->m_Audio);
    } else {
        // All other enemy types get the big claws, and no sound is played here for them.
        return ShowImage(left ? *m_image_leftBig : *m_image_rightBig);
    }
    ShowImage(left ? *m_image_left : *m_image_right);
}

void ZombiAttackEffect::ShowImage(Image& image) const {
    FadeAway(image, m_hitHideMaxTime);
}

void WaringEffect::Describe(ComponentType<WaringEffect>& type) {
    type.Field("grenadeWarningImage", &WaringEffect::grenadeWarningImage);
    type.Field("rpgWarningImage", &WaringEffect::rpgWarningImage);
}

void WaringEffect::OnCreate() {
    Listen(EventName::GRENDALERT, &WaringEffect::showGrenadeWarningEffect);
    Listen(EventName::RPGALERT, &WaringEffect::showRPGWarningEffect);
}

void WaringEffect::showGrenadeWarningEffect() {
    // The cues follow the sign by one second; the rocket's warning has none.
    Scheduler::After(this, "delayShowGrenadeWarning", 1, &WaringEffect::delayShowGrenadeWarning);
    Show(grenadeWarningImage);
}

void WaringEffect::delayShowGrenadeWarning() {
    Report(Cue::GrenadeIncoming);
    Report(Cue::DodgeGrenade);
}

void WaringEffect::Show(const SpriteRef& sign) {
    Image& image = *GetNode()->Require<Image>();
    image.SetSprite(sign);
    // Has to follow SetSprite, as the size is taken from the sprite in place; otherwise the sign
    // would get the size of the one before.
    image.SetNativeSize();
    FadeAway(image, m_hitHideMaxTime);
}

}  // namespace game
