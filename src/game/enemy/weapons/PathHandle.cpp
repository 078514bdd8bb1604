/*
 * Flies a node to a fixed point by aiming it afresh each frame and pitching it up by an angle that
 * shrinks with the distance left. The event starts the sound and the routine, which ends by
 * calling back, if there is a callback, and giving the node to the pool.
 */
#include "game/enemy/weapons/PathHandle.h"

#include "engine/audio/SoundSource.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"
#include "game/core/EventName.h"
#include "game/core/audio/AudioMusicManager.h"
#include "game/core/pool/ResoucesLoading.h"

namespace game {

void PathHandle::OnCreate() {
    ListenOn(GetNode(), EventName::DOPATHHANDLE, &PathHandle::DoParabolicMove);
}

void PathHandle::DoParabolicMove(PathHandleinfo info, ArgCallback call, std::any args) {
    AudioMusicManager::PlayEffectByID("Zombie_Throw_Att1", GetNode()->Get<engine::SoundSource>());
    StartRoutine(Fly(info, std::move(call), std::move(args)));
}

engine::Routine PathHandle::Fly(PathHandleinfo info, ArgCallback call, std::any args) {
    constexpr float kLaunchPitch = 25;
    constexpr float kArrived = 0.5f;
    engine::Node& node = *GetNode();
    // At least kArrived, so that the division below never meets zero and the loop runs at least
    // once.
    const float whole = std::max(engine::Distance(node.Position(), info.m_target), kArrived);

    for (float left = whole; left >= kArrived; co_await engine::NextFrame{}) {
        left = engine::Distance(node.Position(), info.m_target);
        node.LookAt(info.m_target);
        // For a flight of 10 m the pitch is 25 degrees at the start and 12.5 with 5 m left.
        node.Rotate(engine::Euler(-kLaunchPitch * std::min(1.f, left / whole), 0, 0));
        // Capped at the distance left, so a fast throw cannot overshoot in one long frame.
        node.Translate(engine::kForward * std::min(info.m_speed * engine::Time::Delta(), left));
    }
    if (call) call(args);
    ResoucesLoading::Instance().Remove(&node);
}

}  // namespace game
