#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/DateTime.h"

namespace engine {

class HttpRequest;

/// The device, as far as the game needs to know it.
namespace Platform {

enum class Kind { DevelopmentDesktop, Phone };

/// The phone exactly when HostBridge has a host.
Kind Current();
bool IsDebugBuild();

/// The local wall clock.
DateTime Now();
/// Replaces the device's clock with one that reads `now` and runs on with the frames.
void SetClock(DateTime now);

/// Random, made once and stored. Never log it.
std::string DeviceId();
bool IsNetworkReachable();
void SetNetworkReachable(bool reachable);

struct ServiceAddresses {
    std::string time;    ///< Empty: the device answers by itself.
    std::string redeem;  ///< Empty: there is no such service.
};
const ServiceAddresses& Addresses();
void SetAddresses(ServiceAddresses addresses);

/// Asks the time service for Unix seconds. Without one the answer is the wall clock taken as UTC+8, the zone in which
/// the game reads such replies.
std::unique_ptr<HttpRequest> RequestNetworkTime();

/// Ends the game after this frame.
void RequestQuit();
bool IsQuitRequested();
/// Ends the game after this frame because something that it cannot do without is broken, such as a shipped file.
/// Logs `reason` as an error; it should name the file. The first reason is the one kept.
void Fail(std::string_view reason);
/// Why the game is ending, when it is failing.
const std::optional<std::string>& Failure();

}  // namespace Platform
}  // namespace engine
