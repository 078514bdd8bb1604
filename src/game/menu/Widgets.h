#pragma once

// What every screen and pop-up does to its parts. Paths start below `parent`; a missing part throws engine::Error.

#include <string>
#include <string_view>

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "game/core/EventName.h"
#include "game/core/audio/AudioMusicManager.h"

namespace game::Widgets {

inline void Show(const engine::Node& parent, std::string_view path, bool shown) {
    parent.Require(path)->SetActive(shown);
}

inline void Show(const engine::Node* parent, std::string_view path, bool shown) {
    Show(*parent, path, shown);
}

inline void Write(const engine::Node& parent, std::string_view path, std::string text) {
    parent.Require<engine::Text>(path)->SetText(std::move(text));
}

inline void Write(const engine::Node* parent, std::string_view path, std::string text) {
    Write(*parent, path, std::move(text));
}

/// On the node's own sound source if it has one.
inline void PlayClick(const engine::Node* source = nullptr) {
    AudioMusicManager::PlayEffectByID(GameDefine::UI_button, source ? source->Get<engine::SoundSource>() : nullptr);
}

}  // namespace game::Widgets
