#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace game {

/// Types out the words that close the first level, then leaves the battle.
class TextPopEffect : public engine::Component {
public:
    void ShowTextContent(const std::string& showContent);
};

}  // namespace game
