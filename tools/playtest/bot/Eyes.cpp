/*
 * Reads the battle from the main camera's place: which enemy to shoot and where, which drum to
 * blow up, and what threatens the cover. LookAt makes a Sighting of an enemy by casting rays at
 * his parts, Worth turns that into a score in degrees, and ChooseTarget keeps the highest. Drums
 * go through the same visibility test. Nothing is remembered between calls, so the caller passes
 * in its present target.
 */
#include "playtest/bot/Eyes.h"

#include "engine/base/Strings.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"
#include "engine/render/camera/Camera.h"
#include "engine/scene/Scene.h"
#include "game/battle/damage/BodyPoint.h"
#include "game/battle/damage/HitPoint.h"
#include "game/battle/damage/SimpleDamage.h"
#include "game/core/Layers.h"
#include "game/enemy/EnemyBornManager.h"
#include "game/enemy/EnemyModel.h"
#include "game/enemy/weapons/AxeControl.h"
#include "game/enemy/weapons/FireBomb.h"
#include "game/enemy/weapons/StormSkill.h"
#include "game/player/items/Grenades.h"
#include "game/player/items/RPGProjectile.h"
#include "playtest/bot/Ambitions.h"
#include "playtest/bot/TutorialFollower.h"

namespace playtest {

using namespace engine;
using namespace game;

namespace {

constexpr float kSightRange = 200;
constexpr float kStandingHead = 1.5f;
constexpr float kWidestTurn = 58;  ///< Degrees from straight ahead.
constexpr float kArrival = 0.5f;   ///< Metres from his place at which an enemy has reached it.

const Node& Eye() {
    return *Camera::Main()->GetNode();
}

bool Shows(const Component& thing, const Vec3& point) {
    const Vec3 direction = point - Eye().Position();
    // Height is dropped and the angle is taken from the world's forward axis, not from where the
    // camera faces now. Seen from the eye, a point at (10, 0, 10) is 45 degrees off and may pass;
    // one at (10, 0, 5) is 63 degrees off and is refused.
    if (Angle(Vec3(direction.x, 0, direction.z), kForward) > kWidestTurn) return false;
    const auto hit = Physics::CastRay(Eye().Position(), direction, kSightRange, Layers::Mask::PlayerBlockers);
    // Hitting something is not enough: the first collider on the ray has to belong to the thing
    // itself, or else something stands in front of it.
    return hit && hit->collider->GetNode()->IsUnder(thing.GetNode());
}

Vec3 Middle(const Component& zone) {
    const Collider* collider = zone.GetNode()->Get<Collider>();
    return zone.GetNode()->ToWorldPoint(collider ? collider->Centre() : kZero);
}

/// In degrees of turning that it is worth.
float Urgency(const EnemyModel& enemy) {
    if (IsAgainstTheClock(enemy)) return 150;
    switch (enemy.enemy_type) {
        case EnemyModel::SNIPE:
        case EnemyModel::RPG:
        case EnemyModel::CURE:
        case EnemyModel::UAV:
        case EnemyModel::ZOMBIE_THROW:
            return 30;
        default:
            return enemy.IsBoss() ? -10 : 0;
    }
}

/// A lesson of the tutorial that is still to come begins as this enemy reaches his place, and a player who follows
/// the tutorial lets him get there: shot on his way, the lesson would pass by unshown.
bool IsAwaitedByALesson(const EnemyModel& enemy) {
    // An enemy whose field holds no number gets -1, which stands for no start code, and is fair
    // game at once.
    const int code = ParseInt(enemy.m_arrived).value_or(-1);
    if (code == -1 || IsTutorialOver() || !IsALessonAhead(code)) return false;
    const NavAgent* agent = enemy.GetNode()->Get<NavAgent>();
    // A path still being worked out counts as being on his way, so the remaining distance is
    // consulted last.
    return agent && agent->IsEnabled() &&
           (agent->IsPathPending() || !agent->IsPathComplete() || agent->RemainingDistance() > kArrival);
}

// An exposed sniper 10 m away and 20 degrees off is worth 30 + 32 + 200 - 20 = 242; hidden, he is
// worth 42. Exposure outweighs even the 150 of an enemy against the clock. Closeness counts for
// nothing from 18 m on.
float Worth(const Sighting& sighting) {
    const float closeness = std::max(0.f, 18 - RangeTo(sighting.point)) * 4;
    return Urgency(*sighting.enemy) + closeness + (sighting.exposed ? 200 : 0) - glm::length(TurnTo(sighting.point));
}

}  // namespace

Vec2 TurnTo(const Vec3& point) {
    const Vec3 wanted = EulerAngles(LookRotation(point - Eye().Position())), facing = Eye().EulerAngles();
    // Pitch grows downwards, hence the minus that makes y mean up.
    return {DeltaAngle(facing.y, wanted.y), -DeltaAngle(facing.x, wanted.x)};
}

float RangeTo(const Vec3& point) {
    return Distance(Eye().Position(), point);
}

bool IsAgainstTheClock(const EnemyModel& enemy) {
    const int type = enemy.enemy_type;
    return type == EnemyModel::BUST || type == EnemyModel::KIDNAP || type == EnemyModel::ESCAPEENMEY;
}

std::optional<Sighting> LookAt(EnemyModel* enemy) {
    if (!enemy || !enemy->Loaded() || enemy->Enemy_CurrentHp() <= 0) return std::nullopt;
    if (enemy->State() == EnemyModel::E_ENEMY_STATE::Invincible || IsAwaitedByALesson(*enemy)) return std::nullopt;

    const Vec3 head = Middle(*enemy->m_hitPoint);
    // Without body points the trunk falls back to the head, and all three candidates below become
    // the same point.
    const Vec3 trunk = enemy->m_bodyPoint.empty() ? head : Middle(*enemy->m_bodyPoint.back());
    const bool goesForHead = IsHeadWanted(enemy->enemy_type) || enemy->enemy_type == EnemyModel::KIDNAP;
    // The order is the preference. With the trunk at 1.0 m and the head at 1.6 m, the usual first
    // choice lies at 1.18 m; failing that, a visible head or trunk still makes him exposed.
    for (const Vec3& point : {goesForHead ? head : Lerp(trunk, head, 0.3f), head, trunk}) {
        if (Shows(*enemy, point)) return Sighting{enemy, point, true};
    }
    // A crouching head at 0.9 m above his feet is raised to 1.5 m, so that the crosshair waits
    // where he will stand up.
    return Sighting{enemy, {head.x, std::max(head.y, enemy->GetNode()->Position().y + kStandingHead), head.z}};
}

std::optional<Sighting> ChooseTarget(const EnemyModel* current) {
    constexpr float kLoyalty = 40;
    std::optional<Sighting> best;
    float bestWorth = 0;
    for (const Node* node : EnemyBornManager::Instance()->GetActiveEnemys()) {
        const auto sighting = LookAt(node->Get<EnemyModel>());
        if (!sighting) continue;
        const float worth = Worth(*sighting) + (sighting->enemy == current ? kLoyalty : 0);
        // The test of `best` matters because a worth can be negative: a lone hidden enemy far off
        // to the side must still be chosen. On a tie the earlier one stays.
        if (best && worth <= bestWorth) continue;
        best = sighting;
        bestWorth = worth;
    }
    return best;
}

std::optional<Vec3> ChooseDrum() {
    constexpr float kBlastReach = 5;
    std::optional<Vec3> best;
    for (const Node* enemy : EnemyBornManager::Instance()->GetActiveEnemys()) {
        // A blast would reach further than the enemy that it is meant for.
        if (IsAwaitedByALesson(*enemy->Get<EnemyModel>())) return std::nullopt;
        for (const auto& collider : Physics::Overlap(enemy->Position(), kBlastReach, Layers::Bit(Layers::Crate))) {
            const SimpleDamage* drum = collider->GetNode()->Get<SimpleDamage>();
            if (!drum || drum->isDie()) continue;
            const Vec3 point = Middle(*drum) + kUp * 0.3f;
            const bool isNearer = !best || glm::length(TurnTo(point)) < glm::length(TurnTo(*best));
            // The cheap comparison comes first, so a ray is cast just for a drum that needs less
            // turning than the best so far. A drum found again beside a second enemy is not nearer
            // than itself and drops out here.
            if (isNearer && Shows(*drum, point)) best = point;
        }
    }
    return best;
}

bool IsCivilianInTheWay() {
    // The cast meets the people's layer alone, so a civilian behind a wall also counts as in the
    // way.
    const auto hit =
        Physics::CastSphere(Eye().Position(), 0.3f, Eye().Forward(), kSightRange, Layers::Bit(Layers::People));
    return hit.has_value();
}

Danger LookForDanger() {
    Danger danger = Danger::None;
    Scene::VisitActive([&](Node& node) {
        // Whatever has been let go of hangs directly under the pool.
        if (!node.Parent() || node.Parent()->Parent()) return true;
        // A storm takes precedence over a projectile, since it is the one danger that calls for
        // crouching.
        if (node.Get<StormSkill>()) {
            danger = Danger::Storm;
        } else if (node.Get<Grenades>() || node.Get<RPGProjectile>() || node.Get<AxeControl>() ||
                   node.Get<FireBomb>()) {
            danger = Danger::Incoming;
        }
        return danger != Danger::Storm;
    });
    return danger;
}

}  // namespace playtest
