/*
 * Keeps the gift pack offers read from a configuration document and decides, when the game reaches
 * a named point, whether one of them opens. GetConfig rebuilds the list of points, and until it
 * has run no point has offers. Both PushPoint forms find the point, then the level's entry, and
 * hand it to PushPointByData, which weighs ownership and chance before ShowPoint opens the pop-up.
 */
#include "game/economy/PushManager.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "game/core/Logger.h"
#include "game/core/PauseGameManager.h"
#include "game/economy/BuyManager.h"
#include "game/economy/PresentModel.h"
#include "game/menu/PopUiManager.h"
#include "game/menu/tutorial/LevelLockManager.h"

namespace game {
namespace {

bool IsPackKind(const engine::Value& kind) {
    // The lower bound keeps out 0 and the upper one e_Max itself, so the later cast to EN_KindType
    // yields a number inside the enum's range.
    return kind.IsInteger() && kind.AsDouble() >= 1 && kind.AsDouble() < static_cast<int>(EN_KindType::e_Max);
}

/// The document comes from outside, so whatever is malformed is skipped. Of two entries for one level the first counts.
void AddEntry(PushMode& mode, const engine::Value& entry) {
    const engine::Value& level = entry["missionid"];
    if (!(level.IsText() || level.IsInteger()) || !entry["rate"].IsNumber()) return;
    PushData data;
    // An integer level becomes its text, so 12 and "12" end up under the same key.
    data.missionID = level.IsText() ? level.AsText() : level.Dump();
    // The draw runs from 0 to 1, so a rate of 1 offers each time and a negative one turns the
    // entry off.
    data.Rate = static_cast<float>(std::clamp(entry["rate"].AsDouble(), -1.0, 1.0));
    for (const engine::Value& kind : entry["payPoint"].Items()) {
        if (IsPackKind(kind)) data.PayPoint.push_back(kind.AsInt());
    }
    mode.DataDict.emplace(data.missionID, data);
}

// An entry of the level's own hides "all" entirely, even when the player owns every pack in it.
// The pointer reaches into the mode's map and ends with the next GetConfig.
const PushData* FindEntry(const PushMode& mode, const std::string& levelID) {
    auto entry = mode.DataDict.find(levelID);
    if (entry == mode.DataDict.end()) entry = mode.DataDict.find("all");
    return entry == mode.DataDict.end() ? nullptr : &entry->second;
}

}  // namespace

PushManager& PushManager::Instance() {
    static PushManager instance;
    return instance;
}

void PushManager::GetConfig(const engine::Value& config) {
    modeList.clear();
    for (std::size_t i = 0; i < config.Keys().size(); ++i) {
        PushMode& mode = modeList.emplace_back();
        mode.ModeID = config.Keys()[i];
        for (const engine::Value& entry : config.At(i).Items()) AddEntry(mode, entry);
    }
}

const PushMode* PushManager::GetPushMode(const std::string& ModeID) const {
    const auto mode = std::ranges::find(modeList, ModeID, &PushMode::ModeID);
    return mode == modeList.end() ? nullptr : &*mode;
}

void PushManager::PushPoint(const std::string& ModeID, const std::string& levelID) {
    const PushMode* mode = GetPushMode(ModeID);
    if (const PushData* data = mode ? FindEntry(*mode, levelID) : nullptr) PushPointByData(*mode, *data, false);
}

void PushManager::PushPoint(const std::string& ModeID, const std::string& levelID, bool isPause) {
    const PushMode* mode = GetPushMode(ModeID);
    if (!mode) return Logger::Log("找不到对应的弹窗模板");
    const PushData* data = FindEntry(*mode, levelID);
    if (!data) return Logger::Log("找不到对应的关卡弹窗数据和all的弹窗数据");
    PushPointByData(*mode, *data, isPause);
}

void PushManager::PushPointByData(const PushMode&, const PushData& data, bool isPause) {
    // Like the menu's own offers, these wait until the tutorial has shown the player round.
    if (LevelLockManager::Instance().AreOffersHeld()) return;
    const auto kind = std::ranges::find_if(data.PayPoint, [](int each) {
        return !BuyManager::GetInstance().IsHavedByKindId(static_cast<EN_KindType>(each));
    });
    // With packs 3 and 5, pack 3 owned and a rate of 0.25, pack 5 comes up about one time in four.
    // When the player owns them all, nothing is drawn.
    if (kind != data.PayPoint.end() && engine::Random::Range(0.f, 1.f) <= data.Rate) ShowPoint(*kind, isPause);
}

engine::Node* PushManager::ShowPoint(EN_KindType kind, bool isPause) {
    if (isPause) PauseGameManager::Instance().PauseGame();
    const engine::Handle popUp = PopUiManager::InstantiateShaded("common/PresentModel");
    popUp->Require<PresentModel>()->Show(BuyManager::GetInstance().GetKindsById(kind));
    return popUp;
}

}  // namespace game
