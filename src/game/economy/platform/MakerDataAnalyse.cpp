/*
 * Passes analytics events, logins and payments on to the host's `JAVA_CLASS` object, one bridge
 * call each, keeping no state and ignoring what the call returns.
 */
#include "game/economy/platform/MakerDataAnalyse.h"

#include "engine/platform/HostBridge.h"

namespace game::MakerDataAnalyse {

void custom(const std::optional<std::string>& eventId,
            const std::optional<std::map<std::string, std::string>>& values) {
    if (!eventId) return;
    // Stays a default `Value` when no values are given, which keeps a missing map distinct from an
    // empty one.
    engine::Value map;
    if (values) {
        map = engine::Value::Object();
        for (const auto& [key, value] : *values) map.Set(key, value);
    }
    engine::HostBridge::Call(JAVA_CLASS, "custom", {*eventId, map});
}

void login() {
    engine::HostBridge::Call(JAVA_CLASS, "login");
}

void pay(const std::string& pointid, const std::string& price, const std::string& result, const std::string& returnCode,
         const std::string& payMethod) {
    engine::HostBridge::Call(JAVA_CLASS, "pay", {pointid, price, result, returnCode, payMethod});
}

}  // namespace game::MakerDataAnalyse
