/*
 * Fetches the network's time over HTTP for three kinds of bus request and answers each with its
 * own event. The handlers share one routine, which polls its request once a frame, parses the
 * reply, stores a good time in `NetTimeManager` and then calls back with success or failure. Only
 * `GetNewTime` has a time limit and a guard against overlap; its reply and its timeout both end in
 * `Finish`.
 */
#include "game/economy/platform/GetNetTime.h"

#include "engine/base/Strings.h"
#include "engine/platform/Http.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "game/core/EventName.h"
#include "game/economy/platform/NetTimeManager.h"

namespace game {
namespace {

using engine::DateTime;

constexpr float kTimeOutSeconds = 8;
constexpr int kZoneSeconds = 8 * 3600;  ///< The service's time is read as UTC+8, wherever the device is.
constexpr const char* kTimedRequest = "GetNewTime";

/// None for anything but Unix seconds that fall in the years 1970 to 9999; 32 bits would end in 2038
/// (docs/decisions.md).
std::optional<DateTime> ReadTime(const std::string& reply) {
    const std::optional<std::int64_t> seconds = engine::ParseInt64(reply);
    // The zone is taken off the limit so that adding it below cannot pass the last second of 9999.
    // At the other end a reply of -28800 becomes 0, the first second of 1970.
    const std::int64_t latest = DateTime(9999, 12, 31, 23, 59, 59).ToUnix() - kZoneSeconds;
    if (!seconds || *seconds < -kZoneSeconds || *seconds > latest) return std::nullopt;
    return DateTime::FromUnix(*seconds + kZoneSeconds);
}

engine::Node* CreateMask(bool show) {
    return show ? engine::Instantiate("common/LoadingBoard") : nullptr;
}

}  // namespace

void GetNetTime::OnEnable() {
    Listen(EventName::GETNETTIME, &GetNetTime::GetNewTime);
    Listen(EventName::ENERGYNETTIME, &GetNetTime::GetEnergyTime);
    Listen(EventName::GET_ENERGY_TIME, &GetNetTime::OnRequestNetTime);
}

void GetNetTime::OnDisable() {
    UnlistenAll();
}

engine::Routine GetNetTime::Request(std::function<void(bool)> onReply) {
    const std::unique_ptr<engine::HttpRequest> request = engine::Platform::RequestNetworkTime();
    do {
        co_await engine::NextFrame{};
    } while (!request->IsDone());

    const std::optional<DateTime> time = ReadTime(request->Text());
    // Stored before the callback runs, because the one from `OnRequestNetTime` reads `m_netTime`
    // back. A failure leaves the former time in place.
    if (time) NetTimeManager::Instance().m_netTime = *time;
    onReply(time.has_value());
}

void GetNetTime::GetNewTime(bool show) {
    if (m_isRequesting) return;
    m_isRequesting = true;
    CallLater("closeLoading", kTimeOutSeconds, &GetNetTime::closeLoading);
    loading = CreateMask(show);
    StartRoutine(Request([this](bool isSuccess) { Finish(isSuccess); }), kTimedRequest);
}

void GetNetTime::closeLoading() {
    // Stopped first, so that a late reply cannot reach `Finish` a second time.
    StopRoutines(kTimedRequest);
    Finish(false);
}

void GetNetTime::Finish(bool isSuccess) {
    engine::EventBus::Send(EventName::GETNETTIMERESULT, isSuccess);
    CancelCalls("closeLoading");
    m_isRequesting = false;
    if (loading) loading->DestroyNow();
}

void GetNetTime::GetEnergyTime() {
    StartRoutine(Request([](bool isSuccess) { engine::EventBus::Send(EventName::RETURNENERGYTIME, isSuccess); }));
}

void GetNetTime::OnRequestNetTime(bool show, const std::any& tag) {
    // The mask and the tag travel in the callback rather than in members, so several of these
    // requests can run at once without mixing up their answers.
    StartRoutine(Request([mask = engine::Handle(CreateMask(show)), tag](bool isSuccess) {
        // On failure the device's clock stands in, and `isSuccess` tells the listener which of the
        // two it got.
        const DateTime time = isSuccess ? NetTimeManager::Instance().m_netTime : engine::Platform::Now();
        engine::EventBus::Send(EventName::CAN_GET_ENERGY, isSuccess, time, tag);
        if (mask) mask->DestroyNow();
    }));
}

}  // namespace game
