/*
 * Keeps one shared controller for each enemy type, loaded at the first request or ahead of time by
 * Init for the types in kUnitAssets.
 */
#include "game/enemy/AnimatorCommon.h"

#include "engine/animation/AnimatorController.h"
#include "game/enemy/UnitAssets.h"

namespace game {

AnimatorCommon& AnimatorCommon::Instance() {
    static AnimatorCommon instance;
    return instance;
}

void AnimatorCommon::Init() {
    Clear();
    for (const UnitAssets& assets : kUnitAssets) GetAnimator(assets.type);
}

std::shared_ptr<const engine::AnimatorController> AnimatorCommon::GetAnimator(int type) {
    // The lookup inserts an empty pointer for a new type, which then reads as not loaded yet.
    auto& controller = m_animtorDict[type];
    if (!controller) {
        const UnitAssets* assets = FindUnitAssets(type);
        controller = engine::AnimatorController::Load(assets ? assets->animator : "enemy_normal");
    }
    return controller;
}

}  // namespace game
