#pragma once

#include <string>
#include <string_view>

#include "engine/services/EventBus.h"

namespace game {

class GuideEffectManager;

/// The state of the tutorial: a place in the table `guide`. The rest of the game reports what happens as trigger codes
/// on "GUIDE_START" and "GUIDE_FINISH"; the current step shows on its start code and ends on its finish code.
/// Steps come in groups, and a restart resumes at the first step of the group. A step without a row means it is over.
///
/// Its gifts (the items that come with an unlock, diamonds, a free offer of the pre-battle board) are each handed out
/// once per player, however often a restart or a lost battle repeats their step.
class GuideManager : public engine::Listener {
public:
    /// For work on the later steps: every launch begins at step 42, and steps show whatever the level.
    static constexpr bool is_guide_debug = false;
    /// The column that ties a step to a level.
    static constexpr const char* m_id_level = "level";

    /// Codes sent before the first call are not heard.
    static GuideManager& Instance();

    /// The current step; 0 with the tutorial switched off.
    int GetCurrentID() const { return m_guideStep; }
    /// Moves without storing. The overlay of the step that showed goes with it: no code could end it any more
    /// (docs/decisions.md).
    void SetCurrentID(int step);
    /// A column of the current step; -1 when it has none.
    int Cell(std::string_view column) const;
    bool IsOver() const;
    /// Whether the current step is one of the menus rather than of a battle: its `level` is -1, as when there is none.
    bool IsMenuStep() const;
    /// Whether the current step is a row that closes a part of the tutorial and never starts.
    bool NeverStarts() const;
    /// Whether a step is showing. It ends with its overlay, however that goes.
    bool isGuide() const;
    /// Null when there is none.
    const GuideEffectManager* Overlay() const;

    // Searches from the current step; each gives -1 when there is no such step.
    int GetCurrentIDByLevel() const { return Cell(m_id_level); }
    int GetNextOrderCurrentID() const;
    int GetCurrentOrderCurrentID() const;
    int GetNextLevelCurrentID() const;
    /// The goods pack that the previous step offers after this level.
    int getLastItemID() const;
    int getCurrentLevelItemID() const;

    /// Whether other groups may start in place of this one.
    bool isMoreTogether() const;
    /// Whether the notice centre may open.
    bool isShowActivity() const;
    bool getIsLevel() const;

    /// The pre-battle board's entry (1 to 4) or buff (601 and up) that is free at this step; -1 once it has been taken.
    int FreeOffer() const;
    void TakeFreeOffer();

    /// Moves to the next step without finishing this one.
    void GuideNext();
    /// Moves on as the current step's `skipNext` says, when that step belongs to the battle's level.
    void skipNext();
    void setNextLevelID();
    /// Stores the step after the current one if it begins another group.
    void SaveGuide();
    /// For the return from a battle: a restart resumes at the current step.
    void SaveCurrentStep();
    void returnGuide();
    void HideGuide();
    void SendAward() {}

    /// Told of every item spent. What a lesson's battle uses up is given back if the game dies before the lesson is
    /// over, as its group then begins again; the part of the battle after that stands.
    void NoteSpent(int item, int count);

    /// Whether the player has upgraded a gun (1), upgraded equipment (2), bought in the shop (3), owns the golden
    /// rifle's pack (4) or is a VIP (5).
    bool GetGuideModeStatus(int mode) const;
    /// Stores one of the first three.
    void SetGuideModeStatus(int mode);

private:
    GuideManager();

    void GuideStart(int startType);
    void GuideFinish(int finishType);
    void CatchUp();
    bool IsPassedBy(int startType) const;
    /// Whether a battle step may start: in a battle, with the role up and the fight going on.
    static bool IsBattleOpen();
    bool isForGuideLevel() const;
    void GuideSkip(int skip);
    bool GetIsShowGuide(int startType);
    void ShowStep();
    void PayRewards() const;
    bool IsSpentOffer() const;
    void EndGodState();
    /// Where a restart resumes.
    void StoreStep(int step);

    /// The current step's gift in `column`, named by the first step of its group that names the same one.
    std::string GiftOf(std::string_view column) const;
    static bool IsGiven(const std::string& gift);
    static void MarkGiven(const std::string& gift);

    int m_guideStep = 0;
    int m_guideOrder = 0;  ///< The group of the step stored last.
    engine::Handle<GuideEffectManager> m_guideSystem;
    bool m_madeInvulnerable = false;
};

}  // namespace game
