/*
 * Lights and draws the laser lines of a gun. The holder collects its lines once through
 * SetLaserScope and hands each shot number on to them; a line decides by its kind whether to light
 * up. Lit lines are measured and redrawn late in each frame, after the gun has moved.
 */
#include "game/battle/effects/LaserOwer.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/world/LineRenderer.h"
#include "engine/scene/ComponentType.h"
#include "game/core/EventName.h"
#include "game/core/Layers.h"

namespace game {

using namespace engine;

namespace {

constexpr int kFanPeriod = 5;  ///< Shots until it is the same line's turn again.
constexpr float kReach = 100;
constexpr float kLengthWithoutHit = 200;
constexpr float kRepeatsPerMetre = 0.1f;

}  // namespace

void LaserScope::Describe(ComponentType<LaserScope>& type) {
    type.Field("scrollSpeed", &LaserScope::scrollSpeed);
    type.Field("noiseSize", &LaserScope::noiseSize);
    type.Field("maxWidth", &LaserScope::maxWidth);
    type.Field("minWidth", &LaserScope::minWidth);
    type.Field("m_laserType", &LaserScope::m_laserType);
}

void LaserScope::OnCreate() {
    ListenOn(GetNode(), EventName::BULLET_LINE, &LaserScope::SetNumber);
    lRenderer = GetNode()->Require<LineRenderer>();
    lRenderer->SetEnabled(false);
}

void LaserScope::OnFirstFrame() {
    // Drawn once for each line and then kept, so the lines of a fan go out at different moments.
    m_enableTimeC = Random::Range(0.2f, 0.4f);
}

void LaserScope::Shoot(int count) {
    // A line made under a holder that has never been shown has not been created yet.
    if (!lRenderer) return;
    if (m_laserType == SteadyBeam) lRenderer->SetEnabled(true);
    if (m_laserType != FlickeringFan) return;

    if (count == -1) {
        lRenderer->SetEnabled(false);
    } else if ((count - 1) % kFanPeriod == m_number % kFanPeriod) {
        // About half of the turns are passed over, and a line that is still lit does not get more
        // time.
        if (Random::Range(1, 100) >= 50 || lRenderer->IsEnabled()) return;
        lRenderer->SetEnabled(true);
        m_enableTime = Time::Now() + m_enableTimeC;
    }
}

void LaserScope::OnLateFrame() {
    // A steady beam is switched on again each frame; it goes dark with its holder, not through its
    // own count of -1.
    if (m_laserType == SteadyBeam) lRenderer->SetEnabled(true);
    if (m_laserType == FlickeringFan && Time::Now() > m_enableTime) lRenderer->SetEnabled(false);
    if (lRenderer->IsEnabled()) Draw();
}

void LaserScope::Draw() {
    const auto hit =
        Physics::CastRay(GetNode()->Position(), GetNode()->Forward(), kReach, Layers::Mask::BulletBlockers);
    // With nothing hit within 100 m, the line is drawn 200 m long.
    const float length = hit ? hit->distance : kLengthWithoutHit;
    // The line is in the node's space, and a boss's gun is scaled up with its owner (docs/decisions.md).
    lRenderer->SetPoint(1, {0, 0, length / GetNode()->WorldScale().z});
    lRenderer->SetWidths(maxWidth, minWidth);

    Tiling& beam = lRenderer->TextureTiling();
    // The beam's offset grows by the frame time, while the noise offset below is worked out from
    // the clock and runs the other way.
    beam.offset = {beam.offset.x + Time::Delta() * aniDir * scrollSpeed, 0};
    // Repeats follow the length, so the pattern does not stretch: a 30 m line shows it 3 times.
    beam.scale = {length * kRepeatsPerMetre, noiseSize};
    Tiling& noise = lRenderer->NoiseTiling();
    noise.offset = {-Time::Now() * aniDir * scrollSpeed, 0};
    noise.scale = {noiseSize * length * kRepeatsPerMetre, noiseSize};
}

void LaserOwer::SetLaserScope() {
    const std::vector<LaserScope*> lines = GetNode()->GetAllInChildren<LaserScope>(Search::IncludeInactive);
    m_laserScope.assign(lines.begin(), lines.end());
}

void LaserOwer::Shoot(int attackCount) {
    // The holder is shown before the lines hear of the shot, since a line has no renderer until it
    // has been created. With -1 the lines are still told, so that a fan's line is dark when the
    // holder is shown again.
    GetNode()->SetActive(attackCount != -1);
    for (const Handle<LaserScope>& line : m_laserScope) {
        if (line) line->Shoot(attackCount);
    }
}

}  // namespace game
