#pragma once

namespace game {

/// The simulated weekly ranking of the endless mode.
class RankManager {
public:
    static RankManager& Instance();

    /// Loads the ranking, makes what is missing of it, and stores it back.
    void Init();
};

}  // namespace game
