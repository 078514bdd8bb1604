#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "game/economy/live/UDAct.h"

namespace game {

/// Row `index` of an activity's list. It shows, and pays, the activity's reward list `index + 1`.
class ActivityRow : public engine::Component {
public:
    void Refresh(std::shared_ptr<UDAct> act, int index);

protected:
    /// Claims the row's `taskCount` tasks together.
    void Claim(int taskCount);
    /// Fills the two reward slots; a gun leaves its slot empty.
    void FillRewardSlots() const;

    std::shared_ptr<UDAct> m_act;
    int m_index = 0;

private:
    virtual void Fill() = 0;
};

/// The card of a chapter, which has two tasks.
class UIChapterItem : public ActivityRow {
public:
    static void Describe(engine::ComponentType<UIChapterItem>& type);

private:
    void Fill() override;
    void GetAward() { Claim(UDActMission::kTasksPerChapter); }
};

class UITaskItem : public ActivityRow {
public:
    static void Describe(engine::ComponentType<UITaskItem>& type);

private:
    void Fill() override;
    void GetAward() { Claim(1); }
};

}  // namespace game
