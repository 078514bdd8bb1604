#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Value.h"

namespace game {

enum class EN_KindType : int;

/// What to offer on one level.
struct PushData {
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
    /// Perhaps offers a pack of that point's entry for the level.
    void PushPoint(const std::string& ModeID, const std::string& levelID, bool isPause);
    void ShowPoint(EN_KindType kind, bool isPause);

private:
    std::vector<PushMode> modeList;
};

}  // namespace game
