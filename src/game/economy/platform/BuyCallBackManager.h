#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Receives the messages of the phone's app.
class BuyCallBackManager : public engine::Component {
public:
    static inline bool isMusic = false;  ///< The phone last reported music as switched on.
};

}  // namespace game
