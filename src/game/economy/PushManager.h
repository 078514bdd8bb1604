#pragma once

#include "engine/base/Value.h"

namespace game {

/// Offers gift packs at set points of the game.
class PushManager {
public:
    static PushManager& Instance();

    /// Replaces the offers: an object that maps each point to its entries.
    void GetConfig(const engine::Value& config);
};

}  // namespace game
