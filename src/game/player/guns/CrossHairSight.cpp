/*
 * Casts a ray forward from its node on a repeating timer and keeps the layer and the point it
 * meets, which other code asks for over the event bus. Each scan then colours the crosshair and
 * sends `SIGHTENEMY` with 1 or 0. A sideways drag runs the same scan from a shifted origin, and a
 * target found there turns the camera slightly. That side scan overwrites the stored point and
 * layer until the next timed one.
 */
#include "game/player/guns/CrossHairSight.h"

#include "engine/physics/Physics.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"
#include "engine/services/Scheduler.h"
#include "game/battle/damage/ColliderCache.h"
#include "game/core/EventName.h"
#include "game/core/Layers.h"
#include "game/hud/CrosshairColorChange.h"
#include "game/player/camera/CameraRootController.h"
#include "game/player/role/PlayerData.h"

namespace game {

using namespace engine;

namespace {

constexpr float kScanPeriod = 0.1f;
constexpr float kRange = 600;
constexpr float kSideLook = 0.15f;  ///< Metres by which the assisting ray is moved aside.
constexpr float kNudgePixels = 3;
constexpr int kGuideAimAtEnemy = 6;
constexpr Color kOnTarget{1, 0, 0, 1};
constexpr Color kOffTarget{1, 1, 1, 1};

}  // namespace

void CrossHairSight::Describe(ComponentType<CrossHairSight>& type) {
    type.Field("sceenWidth", &CrossHairSight::sceenWidth);
}

void CrossHairSight::OnCreate() {
    Answer(EventName::GETSIGHTPOINT, &CrossHairSight::GetSightPoint);
    Answer(EventName::ISFLOOR, &CrossHairSight::IsFloor);
    Answer(EventName::GETUISLIP, [this] { return GetNode(); });
}

void CrossHairSight::OnFirstFrame() {
    Scheduler::Every(this, "ScanAim", kScanPeriod, kScanPeriod, [this] { ScanAim(); });
    if (const Node* crosshair = Scene::Find("Crosshair")) m_crossHairNode = crosshair->Get<CrosshairColorChange>();
    m_camera = EventBus::Ask(EventName::GETCAMARE);
    m_playerData = EventBus::Ask(EventName::GETPLAYERDATA);
}

bool CrossHairSight::IsFloor() const {
    return m_sightName == Layers::Floor;
}

void CrossHairSight::ScanAim() {
    Scan(GetNode()->Position());
}

// Works only while `m_IsFirst` is set. The nudge is a share of the screen width: at the default
// 1280, a drag to the left on to a target passes -3 / 1280, about -0.0023.
void CrossHairSight::aimAssist(bool isLeft) {
    if (!m_playerData->m_IsFirst) return;
    // To the side of the drag, which is where the nudge pulls the aim (docs/decisions.md).
    const float side = isLeft ? -1.f : 1.f;
    if (Scan(GetNode()->Position() + kRight * side * kSideLook)) {
        m_camera->UpDateCameraRoot({side * kNudgePixels / sceenWidth, 0});
    }
}

bool CrossHairSight::Scan(Vec3 origin) {
    const Ray ray{origin, GetNode()->Forward()};
    const auto hit = Physics::CastRay(ray.origin, ray.direction, kRange, Layers::Mask::PlayerBlockers);
    // A miss leaves the layer as it was, so `IsFloor` goes on answering for the last thing struck.
    // That is why the tests below check `hit` before the layer.
    if (hit) m_sightName = hit->collider->GetNode()->Layer();
    // A rocket in flight hides what is behind it, but is nothing to aim at.
    m_sightPoint = hit && m_sightName != Layers::RPG ? hit->point : ray.At(kRange);

    const bool onTarget = hit && (m_sightName == Layers::Enemy || m_sightName == Layers::Crate);
    // Stored before the report, so that the 1 goes to the new target.
    if (onTarget) m_currentSightObject = hit->collider->GetNode();
    ReportSight(onTarget);
    if (onTarget && m_sightName == Layers::Enemy) {
        EventBus::Send(EventName::GUIDE_FINISH, kGuideAimAtEnemy);
        EventBus::Send(EventName::GUIDE_START, kGuideAimAtEnemy);
    }
    return onTarget;
}

void CrossHairSight::ReportSight(bool onTarget) {
    if (m_crossHairNode) m_crossHairNode->crossHair(onTarget ? kOnTarget : kOffTarget);
    // Nothing is sent until a first target has been found. After that, every scan that finds none
    // sends 0 to the last target's root.
    if (!m_currentSightObject) return;
    EventBus::SendTo(ColliderCache::Instance().GetRoot(m_currentSightObject), EventName::SIGHTENEMY, onTarget ? 1 : 0);
    EventBus::Send(EventName::SIGHTENEMY, onTarget ? 1 : 0);
}

}  // namespace game
