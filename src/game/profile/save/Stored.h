#pragma once

// Shorthands for the files that implement SaveManager.

#include <string>
#include <string_view>

#include "engine/platform/SettingsStore.h"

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

inline void AddTo(std::string_view key, int amount) {
    Store().SetInt(key, Store().GetInt(key) + amount);
}

}  // namespace game::Stored
