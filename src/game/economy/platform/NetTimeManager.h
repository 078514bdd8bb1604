#pragma once

#include "engine/base/DateTime.h"

namespace game {

/// Holds the last answer of the network's clock.
struct NetTimeManager {
    static NetTimeManager& Instance() {
        static NetTimeManager instance;
        return instance;
    }

    engine::DateTime m_netTime;
};

}  // namespace game
