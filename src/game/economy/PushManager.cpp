#include "game/economy/PushManager.h"

namespace game {
namespace {

/// The document comes from outside, so an entry that is malformed is skipped. Of two for one level the first counts.
void AddEntry(PushMode& mode, const engine::Value& entry) {
    if (!entry["missionid"].IsText() || !entry["rate"].IsNumber()) return;
    PushData data;
    data.Rate = entry["rate"].AsFloat();
    for (const engine::Value& kind : entry["payPoint"].Items()) {
        if (kind.IsInteger()) data.PayPoint.push_back(kind.AsInt());
    }
    mode.DataDict.emplace(entry["missionid"].AsText(), std::move(data));
}

}  // namespace

PushManager& PushManager::Instance() {
    static PushManager instance;
    return instance;
}

void PushManager::GetConfig(const engine::Value& config) {
    modeList.clear();
    for (const std::string& point : config.Keys()) {
        PushMode& mode = modeList.emplace_back();
        mode.ModeID = point;
        for (const engine::Value& entry : config[point].Items()) AddEntry(mode, entry);
    }
}

}  // namespace game
