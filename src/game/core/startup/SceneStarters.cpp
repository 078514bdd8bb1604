/*
 * Small components that each act as their scene starts: a delayed jump to the title, a frame rate
 * target and a first call to the tutorial's manager.
 */
#include "game/core/startup/SceneStarters.h"

#include "engine/base/Time.h"
#include "engine/scene/Scene.h"
#include "game/menu/tutorial/GuideManager.h"

namespace game {
namespace {

constexpr float kSplashSeconds = 1;
// The title is loaded by position, not by name, so it must stay at index 1 when scenes are added
// or reordered.
constexpr int kTitleSceneIndex = 1;

}  // namespace

void Splash::OnCreate() {
    CallLater("GoToSC_KVB_MAIN", kSplashSeconds, &Splash::GoToSC_KVB_MAIN);
}

void Splash::GoToSC_KVB_MAIN() {
    engine::Scene::Load(kTitleSceneIndex);
}

void GameSetting::OnFirstFrame() {
    engine::Time::SetTargetFrameRate(GAME_FPS);
}

void GameStart::OnFirstFrame() {
    GuideManager::Instance();
}

}  // namespace game
