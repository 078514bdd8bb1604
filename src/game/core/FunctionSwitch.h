#pragma once

#include <string>

/// The build's switches. Those from "BUILD_CONFIG" and "GAME_CONFIG" are read once, on first use.
namespace game::FunctionSwitch {

inline constexpr const char* AUDIOMGR = "AudioMgr";  ///< The name of the persistent sound node.
inline constexpr const char* CHANNEL = "999";        ///< Sent with redeem codes.
inline constexpr const char* GAMEID = "1003";        ///< Sent with redeem codes.

const std::string& VERSION();
/// Whether the tutorial runs.
bool m_isGuide();
/// The payment bridge's kind; with 0 a real-money pack is granted at once.
int SDK();
bool m_isDebug();
/// The platform as the maker's services know it; the development desktop passes for the phone.
std::string PLATFORM();

}  // namespace game::FunctionSwitch
