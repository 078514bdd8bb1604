#include "engine/platform/Platform.h"

#include <fmt/format.h>

#include <ctime>
#include <random>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/platform/HostBridge.h"
#include "engine/platform/Http.h"
#include "engine/platform/SettingsStore.h"

namespace engine::Platform {
namespace {

constexpr std::string_view kDeviceIdKey = "DeviceId";
constexpr int kServiceZoneSeconds = 8 * 3600;

std::optional<DateTime> injectedClock;
double injectedAt = 0;
ServiceAddresses serviceAddresses;
bool networkReachable = true;
bool quitRequested = false;
std::optional<std::string> failure;

DateTime DeviceNow() {
    timespec now{};
    std::tm local{};
    clock_gettime(CLOCK_REALTIME, &now);
    localtime_r(&now.tv_sec, &local);
    // Adding the zone's offset makes the DateTime read as local time: at UTC+2 it is 7200 seconds
    // ahead of the Unix time.
    return DateTime::FromUnix(now.tv_sec + local.tm_gmtoff).AddSeconds(static_cast<double>(now.tv_nsec) / 1e9);
}

}  // namespace

Kind Current() {
    return HostBridge::HasHost() ? Kind::Phone : Kind::DevelopmentDesktop;
}

bool IsDebugBuild() {
#ifdef PARAPET_DEBUG
    return true;
#else
    return false;
#endif
}

DateTime Now() {
    // A clock set to 12:00:00 reads 12:01:30 once PreciseRealNow() has moved on by 90 seconds.
    return injectedClock ? injectedClock->AddSeconds(Time::PreciseRealNow() - injectedAt) : DeviceNow();
}

void SetClock(DateTime now) {
    injectedClock = now;
    injectedAt = Time::PreciseRealNow();
}

std::string DeviceId() {
    SettingsStore& store = SettingsStore::Get();
    // An empty id counts as missing. A new one is four random numbers of eight hex digits each, 32
    // characters in all.
    if (store.GetString(kDeviceIdKey).empty()) {
        std::random_device entropy;
        store.SetString(kDeviceIdKey,
                        fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy()));
    }
    return store.GetString(kDeviceIdKey);
}

bool IsNetworkReachable() {
    return networkReachable;
}

void SetNetworkReachable(bool reachable) {
    networkReachable = reachable;
}

const ServiceAddresses& Addresses() {
    return serviceAddresses;
}

void SetAddresses(ServiceAddresses addresses) {
    serviceAddresses = std::move(addresses);
}

std::unique_ptr<HttpRequest> RequestNetworkTime() {
    if (!serviceAddresses.time.empty()) return std::make_unique<HttpRequest>(serviceAddresses.time);
    // The wall clock is taken as UTC+8, so 28,800 seconds come off; a reader that adds the eight
    // hours gets the same wall clock back.
    return HttpRequest::Answered(std::to_string(Now().ToUnix() - kServiceZoneSeconds));
}

void RequestQuit() {
    quitRequested = true;
}

bool IsQuitRequested() {
    return quitRequested;
}

void Fail(std::string_view reason) {
    LogError(reason);
    quitRequested = true;
    // Later failures are often caused by the first, so they are logged but do not replace it.
    if (!failure) failure = reason;
}

const std::optional<std::string>& Failure() {
    return failure;
}

}  // namespace engine::Platform
