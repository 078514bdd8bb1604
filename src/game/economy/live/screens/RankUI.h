#pragma once

#include <string>
#include <vector>

#include "engine/render/images/Sprite.h"
#include "engine/scene/Component.h"
#include "game/core/GameDefine.h"

namespace game {

struct RankData;

/// One line of the ranking.
class RankItem : public engine::Component {
public:
    static void Describe(engine::ComponentType<RankItem>& type);

    /// `position` is the line's place on the board, from 1.
    void UpdateUI(const RankData& record, int position);

private:
    void ShowAward();

    std::vector<engine::SpriteRef> m_rankIcons;  ///< The medals of the first places.
    int m_uiRank = 0;                            ///< The row of `ranking_list` whose award the line offers.
};

/// One score stage.
class PowerStageItem : public engine::Component {
public:
    static void Describe(engine::ComponentType<PowerStageItem>& type);

    /// `index` is the stage's place in `RankManager::PowerStages`.
    void UpdateUI(int index);

private:
    void GetAward();

    int m_index = 0;
};

/// The endless mode's screen: the weekly ranking with its awards, the score stages, and the way into battle.
class RankUI : public engine::Component {
public:
    static void Describe(engine::ComponentType<RankUI>& type);

    /// Shows the award of a row of `ranking_list`, to be claimed if it is due.
    void ShowPopAward(int row, const std::string& rankText);
    /// Shows what a stage has just paid.
    void ShowPowerAward(const std::vector<GameDefine::ObjectInfo>& awards);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { UnlistenAll(); }

    void UpdateUI();
    void UpdateStages();
    void RandomName();
    void GetPopAward();
    void ShowPowerStage();
    /// Hides the pop-up of that name.
    void ClosePop(const std::string& name);
    void GotoBattle() { DoBattle(0); }
    void ContinuBattle();
    void DoBattle(int levelsBehind);

    engine::Handle<engine::Node> m_root;
    std::vector<engine::Handle<RankItem>> m_rankList;
    std::vector<engine::Handle<PowerStageItem>> powerStageList;
    int m_uiRank = 0;  ///< The row whose award the pop-up shows.
};

}  // namespace game
