/*
 * Stages one configured camera shot. InitCamera reads the row and hides the camera; PlayAction
 * then shows it and schedules the move, the turn and the zoom, each with its own delay. An
 * approach runs as a routine that advances once a frame, while a jump is done at once. The shot
 * counts as over when its display time has run out, which is independent of whether the routines
 * have arrived. The fades run apart from all this and share only the back image.
 */
#include "game/player/camera/CameraAction.h"

#include "engine/base/Time.h"
#include "engine/render/camera/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/services/Scheduler.h"
#include "engine/ui/Image.h"
#include "game/core/Logger.h"
#include "game/data/Tables.h"
#include "game/player/camera/Angles.h"

namespace game {

using namespace engine;

namespace {

// The column "Enable".
constexpr int kDisabled = -1;
constexpr int kFromBattleCamera = 0;
constexpr int kToMarker = 1;

// The columns "moveType", "rotateType" and "ChangeType".
constexpr int kApproach = 1;
constexpr int kJump = 2;

}  // namespace

void CameraAction::OnCreate() {
    m_camera = GetNode()->GetInChildren<Camera>();
    m_backImage = GetNode()->GetInChildren<Image>();
    // Only now: a shot camera that is used again starts where the last shot left it, its view as wide as then.
    const Camera& battle = *Camera::Main();
    m_camera->GetNode()->SetPosition(battle.GetNode()->Position());
    m_camera->GetNode()->SetRotation(battle.GetNode()->Rotation());
    m_camera->SetFieldOfView(battle.FieldOfView());
}

void CameraAction::LoadCameraConfig(int shot) {
    const CSVReader& table = CameraConfig::Instance();
    const auto whole = [&](const char* column) { return table.getIntById(shot, column); };
    const auto number = [&](const char* column) { return table.getFloatById(shot, column); };
    m_Enable = whole("Enable");
    m_move = {whole("moveType"), number("moveSpeed"), number("moveDelay")};
    m_turn = {whole("rotateType"), number("rotateSpeed"), number("rotateDelay")};
    m_zoom = {whole("ChangeType"), number("ChangeTime"), number("ChangeDelay")};
    m_TargetFOV = number("TargetFOV");
    m_FadeIn = number("FadeIn");
    m_FadeOut = number("FadeOut");
    m_disenableTime = number("disenableTime");

    if (m_Enable == kToMarker) {
        m_target = Scene::Find("Cam_" + std::to_string(whole("targetObj")));
        if (!m_target) Logger::LogWarning("get Cam_ failed !");
    } else if (m_Enable == kFromBattleCamera) {
        // The battle camera itself is the target here, so the shot starts with its present
        // rotation and heads for wherever it is when the delays end.
        m_target = Camera::Main()->GetNode();
        m_camera->GetNode()->SetRotation(m_target->Rotation());
    }
}

bool CameraAction::WarnIfDisabled() const {
    if (m_Enable == kDisabled) Logger::LogWarning("DisAble !");
    return m_Enable == kDisabled;
}

void CameraAction::InitCamera(int shot) {
    LoadCameraConfig(shot);
    if (WarnIfDisabled()) return;
    m_camera->SetEnabled(false);
    // The image is hidden only if both fade values are negative: -1 and -1 hide it, 0 and -1 do
    // not.
    if (m_backImage && m_FadeIn < 0 && m_FadeOut < 0) m_backImage->SetEnabled(false);
}

void CameraAction::PlayAction() {
    // Set before the check, so that a disabled shot does not keep anyone waiting. A row with a
    // disenableTime of 3 reports over after 3 seconds; with 0 it reports over at once, though its
    // camera stays on.
    m_AcmeraAcionOver = true;
    if (WarnIfDisabled()) return;
    if (m_disenableTime > 0) {
        m_AcmeraAcionOver = false;
        Scheduler::After(this, "Disablecamera", m_disenableTime, [this] { Disablecamera(); });
    }
    m_camera->SetEnabled(true);

    // The target is looked at when the delay ends, not now. A marker that moves meanwhile is met
    // at its new place, and one that was not found is skipped. The position is then copied, so
    // later movement is not followed.
    Scheduler::After(this, "MoveToTarget", m_move.delay, [this] {
        if (m_target) MoveToTarget(m_target->Position(), m_move.type, m_move.amount);
    });
    Scheduler::After(this, "RotateToTarget", m_turn.delay, [this] {
        if (m_target) RotateToTarget(*m_target, m_turn.type, m_turn.amount);
    });
    Scheduler::After(this, "FovToTarget", m_zoom.delay,
                     [this] { FovToTarget(m_TargetFOV, m_zoom.type, m_zoom.amount); });
}

void CameraAction::Disablecamera() {
    m_camera->SetEnabled(false);
    m_AcmeraAcionOver = true;
}

void CameraAction::MoveToTarget(Vec3 position, int type, float speed) {
    // Stops an earlier approach whatever the type, since it would go on pulling the camera away
    // from the place a jump has just set.
    StopRoutines("MoveCamera");
    if (type == kJump) m_camera->GetNode()->SetPosition(position);
    if (type == kApproach) StartRoutine(MoveCamera(position, speed), "MoveCamera");
}

void CameraAction::RotateToTarget(const Node& target, int type, float speed) {
    StopRoutines("RorateCamera");
    if (type == kJump) m_camera->GetNode()->SetRotation(target.Rotation());
    if (type == kApproach) StartRoutine(RorateCamera(target.Rotation(), speed), "RorateCamera");
}

void CameraAction::FovToTarget(float fov, int type, float time) {
    if (type == kJump) m_camera->SetFieldOfView(fov);
    if (type == kApproach) StartRoutine(ChangeFov(fov, time));
}

Routine CameraAction::MoveCamera(Vec3 position, float speed) {
    while (Distance(m_camera->GetNode()->Position(), position) > 0.05f) {
        // Covers a share of the remaining way each frame, so the camera slows down as it nears.
        // With a speed of 5 and frames of 0.02 seconds the share is a tenth: 1 becomes 0.9, then
        // 0.81. It would hardly ever arrive exactly, hence the margin of 0.05 at which the loop
        // stops.
        m_camera->GetNode()->SetPosition(Lerp(m_camera->GetNode()->Position(), position, Time::Delta() * speed));
        co_await NextFrame{};
    }
}

Routine CameraAction::RorateCamera(Quat rotation, float speed) {
    // Ends within 1 degree of the goal, without a last step onto it.
    while (EulerDistance(m_camera->GetNode()->EulerAngles(), EulerAngles(rotation)) > 1) {
        m_camera->GetNode()->SetRotation(Nlerp(m_camera->GetNode()->Rotation(), rotation, Time::Delta() * speed));
        co_await NextFrame{};
    }
}

Routine CameraAction::ChangeFov(float fov, float time) {
    const float from = m_camera->FieldOfView();
    // Even in time, unlike the move and the turn: from 60 to 30 over 2 seconds, the view is at 45
    // after 1 second. A time of 0 skips the loop, and with it the division.
    for (float passed = 0; passed < time; passed += Time::Delta()) {
        m_camera->SetFieldOfView(Lerp(from, fov, passed / time));
        co_await NextFrame{};
    }
    // The last pass of the loop still has passed below time and so falls short of the goal.
    m_camera->SetFieldOfView(fov);
}

void CameraAction::CameraFadeIn() {
    StopRoutines("Fade");
    StartRoutine(Fade(1), "Fade");
}

void CameraAction::CameraFadeOut() {
    StopRoutines("Fade");
    StartRoutine(Fade(0), "Fade");
}

// A tenth a frame, to the end: stopping within half of the goal would leave a fade in half dark.
Routine CameraAction::Fade(float goal) {
    constexpr float kStep = 0.1f;
    // The exact comparison relies on MoveTowards returning the goal itself once it is within a
    // step. The opacity is kept between fades, so a new one goes on from where the last stopped:
    // from 0.4 to 1 takes about six frames.
    while (m_curFadeAlpha != goal) {
        m_curFadeAlpha = MoveTowards(m_curFadeAlpha, goal, kStep);
        if (m_backImage) m_backImage->SetOpacity(m_curFadeAlpha);
        co_await NextFrame{};
    }
}

}  // namespace game
