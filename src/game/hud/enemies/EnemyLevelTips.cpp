/*
 * Warns of enemies beyond the left or right edge of the screen. Ten times a second a search sorts
 * the active enemies by side and sets the flags of the two arrows; every frame each arrow fades in
 * or out by its flags. The search never touches the images, so the pulse runs smoothly between
 * searches.
 */
#include "game/hud/enemies/EnemyLevelTips.h"

#include "engine/base/Time.h"
#include "engine/platform/Input.h"
#include "engine/render/camera/Camera.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "game/enemy/EnemyBornManager.h"
#include "game/enemy/EnemyModel.h"

namespace game {

using namespace engine;

namespace {

constexpr float kSearchInterval = 0.1f;
constexpr float kFadeInSeconds = 0.3f;
constexpr float kFadeOutSeconds = 0.7f;

enum class Side { Left, InView, Right };

Side SideOf(const Camera& camera, const Vec3& position) {
    const Vec3 screen = camera.WorldToScreen(position);
    // Behind the camera the projection is mirrored, and nothing is in view.
    if (screen.z <= 0) return camera.GetNode()->ToLocalPoint(position).x < 0 ? Side::Left : Side::Right;
    // Only the horizontal position counts, so an enemy in front of the camera but above or below
    // the screen is still in view.
    return screen.x < 0 ? Side::Left : screen.x > Screen::Size().x ? Side::Right : Side::InView;
}

}  // namespace

void EnemyLevelTips::Describe(ComponentType<EnemyLevelTips>& type) {
    type.Field("tipSprites", &EnemyLevelTips::tipSprites);
}

void EnemyLevelTips::OnFirstFrame() {
    m_left.image = GetNode()->Require<Image>("enemyTipsLeft");
    m_right.image = GetNode()->Require<Image>("enemyTipsRight");
}

void EnemyLevelTips::OnLateFrame() {
    if (Time::Now() >= m_time) {
        m_time = Time::Now() + kSearchInterval;
        FindEnemies();
    }
    Pulse(m_left);
    Pulse(m_right);
}

void EnemyLevelTips::FindEnemies() {
    // Cleared before the early return, so without a camera or spawner both arrows go dark.
    for (Arrow* arrow : {&m_left, &m_right}) arrow->hasEnemy = arrow->hasBustEnemy = false;
    const Camera* camera = Camera::Main();
    EnemyBornManager* spawner = EnemyBornManager::Instance();
    if (!camera || !spawner) return;

    for (const Node* enemy : spawner->GetActiveEnemys()) {
        const Side side = SideOf(*camera, enemy->Position());
        if (side == Side::InView) continue;
        Arrow& arrow = side == Side::Left ? m_left : m_right;
        arrow.hasEnemy = true;
        // One fleeing enemy is enough to change the arrow for its whole side.
        arrow.hasBustEnemy |= enemy->Require<EnemyModel>()->enemy_type == EnemyModel::BUST;
    }
}

void EnemyLevelTips::Pulse(Arrow& arrow) const {
    Image& image = *arrow.image;
    if (!arrow.hasEnemy) return image.SetOpacity(0);
    if (!tipSprites.empty()) image.SetSprite(arrow.hasBustEnemy ? tipSprites.back() : tipSprites.front());

    // The opacity itself marks the turning points: at 0 a fade in starts, at 1 a fade out, and in
    // between the current fade goes on. Hiding the arrow sets 0, so it comes back with a fresh
    // fade in. Half opacity is reached after 0.15 seconds on the way in and 0.35 on the way out.
    if (image.Opacity() == 0 || image.Opacity() == 1) {
        arrow.m_isShow = image.Opacity() == 0;
        arrow.updateTime = 0;
    }
    arrow.updateTime += Time::Delta();
    image.SetOpacity(arrow.m_isShow ? Lerp(0, 1, arrow.updateTime / kFadeInSeconds)
                                    : Lerp(1, 0, arrow.updateTime / kFadeOutSeconds));
}

}  // namespace game
