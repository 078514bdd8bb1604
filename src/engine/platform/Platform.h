#pragma once

#include <memory>
#include <optional>
#include <string>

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

}  // namespace Platform
}  // namespace engine
