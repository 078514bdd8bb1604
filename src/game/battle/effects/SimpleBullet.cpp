/*
 * Moves its node forward in each frame and hides it once its time or its distance runs out,
 * whichever comes first.
 */
#include "game/battle/effects/SimpleBullet.h"

#include "engine/base/Time.h"
#include "engine/scene/ComponentType.h"
#include "game/core/EventName.h"

namespace game {

using namespace engine;

void SimpleBullet::Describe(ComponentType<SimpleBullet>& type) {
    type.Field("speed", &SimpleBullet::speed);
    type.Field("m_lifeTime", &SimpleBullet::m_lifeTime);
}

void SimpleBullet::OnCreate() {
    ListenOn(GetNode(), EventName::PROJECTEND, &SimpleBullet::ProjectEnd);
}

void SimpleBullet::OnFirstFrame() {
    spawnTime = Time::Now();
}

void SimpleBullet::ProjectEnd(Vec3 point) {
    spawnTime = Time::Now();
    // Time is counted from this event and from where the bullet is now: 105 metres at speed 210
    // give 0.5 seconds. The speed can be set as a field and must not be zero.
    m_lifeTime = Distance(point, GetNode()->Position()) / speed;
}

void SimpleBullet::OnFrame() {
    const float step = speed * Time::Delta();
    GetNode()->Translate(kForward * step);
    dist -= step;
    if (Time::Now() > spawnTime + m_lifeTime || dist < 0) {
        spawnTime = Time::Now();
        GetNode()->SetActive(false);
    }
}

}  // namespace game
