#pragma once

#include "engine/scene/Component.h"
#include "game/core/GameDefine.h"

namespace game {

/// One cell of a reward list: the template "common/AwardItem".
class AwardItem : public engine::Component {
public:
    /// Works on a cell that has not been shown yet, too.
    void UpdateUI(const GameDefine::ObjectInfo& info);
};

}  // namespace game
