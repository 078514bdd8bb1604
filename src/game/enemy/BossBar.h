#pragma once

namespace game {
class EnemyModel;
}

/// A boss's pieces of the HUD. Each call does nothing when there is no HUD.
namespace game::BossBar {

/// Gives the bar the boss's name and full HP.
void Fill(const EnemyModel& boss);
void Show(bool show);
/// Shows the warning banner for that many seconds.
void ShowBanner(float seconds);
/// Flashes the mark of an axe that has hit.
void ShowAxeHit();

}  // namespace game::BossBar
