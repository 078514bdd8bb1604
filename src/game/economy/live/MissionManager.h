#pragma once

namespace game {

/// The daily and main-line missions.
class MissionManager {
public:
    static MissionManager& Instance();

    /// Mark every daily mission as not claimed, and as not started.
    void ClearDailyAwardData();
    void ClearDailyIstartData();
};

}  // namespace game
