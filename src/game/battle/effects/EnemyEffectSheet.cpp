/*
 * Maps short effect ids to template paths. The two vectors list what a figure makes in advance,
 * and the map serves effects made on demand. Each is built at the first call and then shared by
 * reference.
 */
#include "game/battle/effects/EnemyEffectSheet.h"

namespace game {

namespace {

// These three paths are used by both the boss sheet and the on-demand map, so an id such as "warn"
// leads to the same template either way.
constexpr const char* kDust = "effect/ef_King_shieldatk555";
constexpr const char* kShield = "effect/ef_King_Down_idle";
constexpr const char* kWarn = "effect/ef_King_Axe_Warn";

}  // namespace

const std::vector<EnemyEffectItem>& EnemyEffectSheet::EnemyEffctSheet() {
    static const std::vector<EnemyEffectItem> sheet = {{"wudi", "effect/ef_Wudi"}};
    return sheet;
}

const std::vector<EnemyEffectItem>& EnemyEffectSheet::BossEffctSheet() {
    static const std::vector<EnemyEffectItem> sheet = {{"dust", kDust}, {"shield", kShield}, {"warn", kWarn}};
    return sheet;
}

const std::map<std::string, std::string>& EnemyEffectSheet::EffectSheet() {
    // Being static, it is the same map at each call, so an iterator from one call can be compared
    // with end() from another.
    static const std::map<std::string, std::string> sheet = {
        {"shieldatk", "effect/ef_King_shieldatk"},
        {"shieldatkwarn", "effect/ef_shoulei_yujing_lvse"},
        {"cowboyranshaoping", "effect/ef_Cowboy_ranshaoping"},
        {"warn", kWarn},
        {"cowboyzadi", "effect/ef_cowboy_zadiyanwu"},
        {"zombiehit02", "effect/ef_M_zombie_sheild@hit02"},
        {"dust", kDust},
        {"shield", kShield},
    };
    return sheet;
}

}  // namespace game
