#pragma once

// The phone's advertising hooks. This version shows no advertisement: a reward is given at once, and the banner's
// timer only keeps time.

#include <functional>
#include <string>

#include "game/core/Singleton.h"

namespace game {

/// The store that the app was installed from.
enum class ChannelType : int {
    ChannelType_Nothing = -1,
    ChannelType_Oppo = 1,
    ChannelType_Vivo = 2,
    ChannelType_Mi = 3,
    ChannelType_Meta = 4,
    ChannelType_Pangle = 5,
    ChannelType_HuaWei = 6,
};

/// Holds the sales channel and the state of the banner for the whole run, and quits on the back key.
class AdManager : public SingletonComponent<AdManager> {
public:
    static void Describe(engine::ComponentType<AdManager>& type);

    void PlayRewardVideo(std::function<void()> onPlayed);
    void PlayRewardVideo();
    void PlayBanner() {}
    void PlayNative() {}
    void PlayFullScreenVideo() {}
    void MoreGames() {}
    void Quit();

    bool switchBannerStart = false;
    float switchBannerTimer = 0;  ///< The game time of the last rotation.
    float switchBannerTime = 15;  ///< Seconds between rotations.
    bool bannerIsOpened = false;
    int bannerCloseTimes = 0;
    int rewardVideoPlayTimes = 0;
    ChannelType CurrentChannel = ChannelType::ChannelType_Nothing;

private:
    void OnCreate() override;
    void OnFrame() override;

    // The phone's messages.
    void GetChannel(const std::string& text);
    void OnBannerPlayed();
    void OnBannerClosed();
    void OnRewardVideoPlayed();

    engine::Routine Open();
    void StartBannerTimer();

    std::function<void()> onAdPlayed;
};

/// The hooks of an older advertising interface. It too lasts for the whole run and quits on the back key.
class AndroidInterface : public SingletonComponent<AndroidInterface> {
public:
    static void Describe(engine::ComponentType<AndroidInterface>& type);

    void PlayAd(std::function<void()> onPlayed);
    void GameStart() {}
    void LoadAd() {}
    void GameFinish() {}
    void PlayBanner() {}
    void PlayNative() {}
    void ContactUsControl() {}
    void Quit();

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnAdPlayed();

    std::function<void()> onAdPlayed;
};

}  // namespace game
