#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Value.h"

namespace engine {

/// The phone's app around the game. The desktop has none; tests script one.
class Host {
public:
    virtual ~Host() = default;
    /// `object` is HostBridge::kActivity or a class name. None when the host has no such object or method.
    virtual std::optional<Value> Call(std::string_view object, std::string_view method,
                                      const std::vector<Value>& arguments) = 0;
};

namespace HostBridge {

inline constexpr std::string_view kActivity = "activity";

void SetHost(std::shared_ptr<Host> host);
bool HasHost();

/// None when there is no host or it cannot take the call.
std::optional<Value> Call(std::string_view object, std::string_view method, const std::vector<Value>& arguments = {});

/// The host's way in, from any thread: in the next frame the active node of that name gets the registered operation
/// called with `text`.
void Post(std::string node, std::string operation, std::string text);

/// For the frame loop.
void DeliverMessages();

}  // namespace HostBridge
}  // namespace engine
