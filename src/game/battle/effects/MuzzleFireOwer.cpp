/*
 * Registers the answer at creation; the handle is empty until the first frame.
 */
#include "game/battle/effects/MuzzleFireOwer.h"

#include "game/core/EventName.h"

namespace game {

void MuzzleBulletOwer::OnCreate() {
    Answer(EventName::FIREOBJ, [this] { return m_transform.Get(); });
}

}  // namespace game
