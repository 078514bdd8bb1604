#pragma once

// Shorthands for reading and writing the save.

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/platform/SettingsStore.h"
#include "game/core/GameDefine.h"

namespace game::Stored {

inline engine::SettingsStore& Store() {
    return engine::SettingsStore::Get();
}

inline std::string Key(std::string_view stem, int number) {
    return std::string(stem) + std::to_string(number);
}

inline bool GetFlag(std::string_view key) {
    return Store().GetInt(key) == 1;
}

inline void SetFlag(std::string_view key, bool value) {
    Store().SetInt(key, value ? 1 : 0);
}

/// `stored`, read under `key`, held to `least` to `most`; a value outside them is logged, once for each key.
inline int Held(std::string_view key, long long stored, int least, int most) {
    return Store().Held(key, stored, least, most);
}

/// The number stored under `key`, held in the same way; absent, it is `least`.
inline int GetHeld(std::string_view key, int least, int most) {
    return Store().GetInt(key, least, least, most);
}

/// A count, held to 0 to the count cap.
inline int GetCount(std::string_view key) {
    return GetHeld(key, 0, GameDefine::COUNT_UP_LINE);
}

inline void AddTo(std::string_view key, int amount) {
    Store().SetInt(key, GameDefine::HeldCount(static_cast<long long>(GetCount(key)) + amount));
}

}  // namespace game::Stored
