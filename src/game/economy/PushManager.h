#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Value.h"

namespace engine {
class Node;
}

namespace game {

enum class EN_KindType : int;

/// What to offer on one level.
struct PushData {
    std::string missionID;
    std::vector<int> PayPoint;  ///< Pack kinds, in order of preference.
    float Rate = 0;             ///< The chance of an offer.
};

/// The offers of one point of the game.
struct PushMode {
    std::string ModeID;
    std::map<std::string, PushData> DataDict;  ///< By level number; "all" stands for the other levels.
};

/// Offers gift packs at set points of the game.
class PushManager {
public:
    static PushManager& Instance();

    /// Replaces the offers: an object that maps each point to its entries.
    void GetConfig(const engine::Value& config);
    /// Null when the point has no offers.
    const PushMode* GetPushMode(const std::string& ModeID) const;

    /// Perhaps shows the point's offer for that level, without pausing.
    void PushPoint(const std::string& ModeID, const std::string& levelID);
    /// The same, but logs a point or level that has no offer.
    void PushPoint(const std::string& ModeID, const std::string& levelID, bool isPause);
    /// Draws once, for the first of the entry's packs that the player does not own.
    void PushPointByData(const PushMode& mode, const PushData& data, bool isPause);
    /// Opens the pack's pop-up. Closing it releases the pause.
    engine::Node* ShowPoint(EN_KindType kind, bool isPause);
    engine::Node* ShowPoint(int kind, bool isPause) { return ShowPoint(static_cast<EN_KindType>(kind), isPause); }

private:
    std::vector<PushMode> modeList;
};

}  // namespace game
