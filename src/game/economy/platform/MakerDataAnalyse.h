#pragma once

#include <map>
#include <optional>
#include <string>

/// Reports to the phone's analytics object, which the host makes on the first call. Without a host nothing is sent.
namespace game::MakerDataAnalyse {

inline constexpr const char* JAVA_CLASS = "com.maker.sdk.dataAnalyse.EventData";

/// Does nothing without an event id.
void custom(const std::optional<std::string>& eventId, const std::optional<std::map<std::string, std::string>>& values);
void login();
void pay(const std::string& pointid, const std::string& price, const std::string& result, const std::string& returnCode,
         const std::string& payMethod);

}  // namespace game::MakerDataAnalyse
