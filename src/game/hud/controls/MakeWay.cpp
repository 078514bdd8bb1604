/*
 * Fades a control while an enemy is drawn beneath it. Each late frame moves the opacity a step
 * towards its goal, but enemies are projected to the screen only at intervals, and m_hides keeps
 * the answer between looks. The looks follow game time, the fade real time.
 */
#include "game/hud/controls/MakeWay.h"

#include "engine/base/Time.h"
#include "engine/platform/Input.h"
#include "engine/render/camera/Camera.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Ui.h"
#include "game/enemy/EnemyBornManager.h"

namespace game {

using namespace engine;

namespace {

constexpr float kLookInterval = 0.1f;
/// Opacity per second, either way.
constexpr float kFadeSpeed = 5;
/// Heights above an enemy's feet that count as him: legs, chest, head.
constexpr float kHeights[] = {0.4f, 1.1f, 1.7f};

}  // namespace

void MakeWay::Describe(ComponentType<MakeWay>&) {}

void MakeWay::OnFirstFrame() {
    m_group = GetNode()->GetOrAdd<CanvasGroup>();
}

void MakeWay::OnLateFrame() {
    if (Time::Now() >= m_nextLook) {
        m_nextLook = Time::Now() + kLookInterval;
        m_hides = HidesAnEnemy();
    }
    const float goal = m_hides ? kGhost : 1;
    // From 1 down to 0.3 takes 0.7 / 5 = 0.14 seconds; min and max below stop the last step at the
    // goal.
    const float step = kFadeSpeed * Time::RealDelta();
    const float now = m_group->Opacity();
    m_group->SetOpacity(now < goal ? std::min(goal, now + step) : std::max(goal, now - step));
}

bool MakeWay::HidesAnEnemy() const {
    const Camera* camera = Camera::Main();
    EnemyBornManager* spawner = EnemyBornManager::Instance();
    const auto box = Ui::ScreenBox(*GetNode());
    if (!camera || !spawner || !box) return false;
    for (const Node* enemy : spawner->GetActiveEnemys()) {
        for (const float height : kHeights) {
            const Vec3 at = camera->WorldToScreen(enemy->Position() + Vec3(0, height, 0));
            // A point behind the camera can project into the box too, so depth is checked first.
            if (at.z > 0 && box->Contains(Vec2(at))) return true;
        }
    }
    return false;
}

}  // namespace game
