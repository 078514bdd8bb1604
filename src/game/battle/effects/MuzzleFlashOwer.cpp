/*
 * Shows muzzle flashes at a shot and lets each hide itself. The holder switches on the nodes it
 * collected through SetMuzzleFlash, so that call must come first; OnEnable then notes the time,
 * and OnFrame hides the node once 0.1 s have passed.
 */
#include "game/battle/effects/MuzzleFlashOwer.h"

#include "engine/base/Time.h"

namespace game {

using namespace engine;

void TimedFlash::OnEnable() {
    m_lastTime = Time::Now();
}

void TimedFlash::OnFrame() {
    if (Time::Now() - m_lastTime > m_showTime) GetNode()->SetActive(false);
}

void MuzzleFlashFriend::Shoot(int shootCount) {
    if (shootCount == 10000) GetNode()->SetActive(false);
}

void MuzzleFlashOwer::SetMuzzleFlash() {
    const std::vector<MuzzleFlash*> flashes = GetNode()->GetAllInChildren<MuzzleFlash>(Search::IncludeInactive);
    m_flash.assign(flashes.begin(), flashes.end());
}

void MuzzleFlashOwer::Shoot(int attackCount) {
    GetNode()->SetActive(attackCount != -1);
    for (const Handle<MuzzleFlash>& flash : m_flash) {
        if (flash) flash->GetNode()->SetActive(true);
    }
}

}  // namespace game
