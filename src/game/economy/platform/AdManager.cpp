/*
 * Keeps time for banner rotation, answers rewarded videos at once and turns the back key into a
 * quit request. The phone's messages arrive through the operations registered in Describe, and the
 * channel they set picks the rotation interval. Open starts the timer after a delay, an opened
 * banner stops it and a closed one starts it again.
 */
#include "game/economy/platform/AdManager.h"

#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/scene/ComponentType.h"
#include "game/core/Logger.h"

namespace game {
namespace {

using enum ChannelType;

constexpr float kFirstBannerDelay = 3.1f;
constexpr float kBannerSeconds = 15;
constexpr float kSlowBannerSeconds = 31;
constexpr float kClosedBannerSeconds = 60;
constexpr int kVideosInARound = 3;

/// While the player types, these keys belong to the text field.
bool WasBackPressed() {
    namespace Input = engine::Input;
    return !Input::TextFieldHasFocus() && (Input::WasPressed("escape") || Input::WasPressed("backspace"));
}

}  // namespace

void AdManager::Describe(engine::ComponentType<AdManager>& type) {
    type.Operation("GetChannel", &AdManager::GetChannel);
    type.Operation("OnBannerPlayed", &AdManager::OnBannerPlayed);
    type.Operation("OnBannerClosed", &AdManager::OnBannerClosed);
    type.Operation("OnRewardVideoPlayed", &AdManager::OnRewardVideoPlayed);
}

void AdManager::OnCreate() {
    SingletonComponent::OnCreate();
    GetNode()->KeepAcrossScenes();
    StartRoutine(Open());
}

void AdManager::OnFrame() {
    if (WasBackPressed()) Quit();
    const float now = engine::Time::Now();
    if (switchBannerStart && now - switchBannerTimer >= switchBannerTime) switchBannerTimer = now;
}

engine::Routine AdManager::Open() {
    co_await engine::Seconds{kFirstBannerDelay};
    StartBannerTimer();
    switchBannerTime = CurrentChannel == ChannelType_Mi ? kSlowBannerSeconds : kBannerSeconds;
}

void AdManager::StartBannerTimer() {
    switchBannerStart = true;
    switchBannerTimer = engine::Time::Now();
}

void AdManager::GetChannel(const std::string& text) {
    const std::optional<int> channel = engine::ParseInt(text);
    if (!channel) return Logger::LogWarning("The phone's sales channel is not a number");
    CurrentChannel = static_cast<ChannelType>(*channel);
    // Open runs again because the one from OnCreate may have chosen the interval before the
    // channel was known. A number that no ChannelType names is kept and gets the ordinary 15
    // seconds.
    StartRoutine(Open());
}

void AdManager::OnBannerPlayed() {
    switchBannerStart = false;
    bannerIsOpened = true;
}

void AdManager::OnBannerClosed() {
    bannerIsOpened = false;
    StartBannerTimer();
    // Only this channel counts closings and stretches the interval to 60 seconds; on the others
    // the current interval stays.
    if (CurrentChannel != ChannelType_Meta) return;
    ++bannerCloseTimes;
    switchBannerTime = kClosedBannerSeconds;
}

void AdManager::OnRewardVideoPlayed() {
    if (onAdPlayed) onAdPlayed();
}

void AdManager::PlayRewardVideo(std::function<void()> onPlayed) {
    // The callback stays stored after it has run, so a later OnRewardVideoPlayed message runs the
    // same one again.
    onAdPlayed = std::move(onPlayed);
    OnRewardVideoPlayed();
}

void AdManager::PlayRewardVideo() {
    Logger::Log("1");
    // The counter stands behind the ||, so it moves on ChannelType_Oppo alone. The first two calls
    // return here; the third sets it back to 0 and drops the stored callback.
    if (CurrentChannel != ChannelType_Oppo || ++rewardVideoPlayTimes < kVideosInARound) return;
    rewardVideoPlayTimes = 0;
    onAdPlayed = nullptr;
}

void AdManager::Quit() {
    engine::Platform::RequestQuit();
}

void AndroidInterface::Describe(engine::ComponentType<AndroidInterface>& type) {
    type.Operation("OnAdPlayed", &AndroidInterface::OnAdPlayed);
}

void AndroidInterface::OnCreate() {
    SingletonComponent::OnCreate();
    GetNode()->KeepAcrossScenes();
}

void AndroidInterface::OnFrame() {
    if (WasBackPressed()) Quit();
}

void AndroidInterface::PlayAd(std::function<void()> onPlayed) {
    onAdPlayed = std::move(onPlayed);
    OnAdPlayed();
}

void AndroidInterface::OnAdPlayed() {
    // Does nothing until PlayAd has stored a callback.
    if (onAdPlayed) onAdPlayed();
}

void AndroidInterface::Quit() {
    engine::Platform::RequestQuit();
}

}  // namespace game
