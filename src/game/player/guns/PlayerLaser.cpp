/*
 * Shows a scrolling line for a moment after `Shoot` and fits its length to what lies ahead.
 * `Shoot` only enables the line and notes the time; the late frame does the rest until the time is
 * up.
 */
#include "game/player/guns/PlayerLaser.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/world/LineRenderer.h"
#include "engine/scene/ComponentType.h"
#include "game/core/Layers.h"

namespace game {

using namespace engine;

namespace {

constexpr float kRange = 100;
constexpr float kScrollSpeed = 0.5f;
constexpr float kUnitsPerMetre = 64;  ///< The template's scale undoes this.
constexpr float kOpenLength = 200;

}  // namespace

void PlayerLaser::Describe(ComponentType<PlayerLaser>& type) {
    type.Field("minWidth", &PlayerLaser::minWidth);
}

void PlayerLaser::OnCreate() {
    lRenderer = GetNode()->Require<LineRenderer>();
    // Picked once for each component, not for each shot. A new shot restarts the time, so steady
    // fire keeps the line visible.
    m_enableTimeC = Random::Range(0.2f, 0.35f);
}

void PlayerLaser::Shoot() {
    lRenderer->SetEnabled(true);
    m_enableTime = Time::Now();
}

void PlayerLaser::OnLateFrame() {
    LineRenderer& line = *lRenderer;
    if (Time::Now() - m_enableTime > m_enableTimeC) line.SetEnabled(false);
    if (!line.IsEnabled()) return;

    line.TextureTiling().offset = {line.TextureTiling().offset.x + kScrollSpeed * Time::Delta(), 0};
    line.NoiseTiling().offset = {-kScrollSpeed * Time::Now(), 0};
    line.SetWidths(minWidth, minWidth);

    const auto hit =
        Physics::CastRay(GetNode()->Position(), GetNode()->Forward(), kRange, Layers::Mask::BulletBlockers);
    // The point is in the node's own units: a hit at 10 metres puts it at 640.
    line.SetPoint(1, {0, 0, hit ? kUnitsPerMetre * hit->distance : kOpenLength});
    // The repeats grow with the length, so the pattern is not stretched: 101 of them at 10 metres.
    // Without a hit the last scale stays.
    if (hit) line.TextureTiling().scale = line.NoiseTiling().scale = {10.1f * hit->distance, 10};
}

}  // namespace game
