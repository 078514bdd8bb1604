#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "game/economy/live/UDAct.h"

namespace game {

class ActivityRow;
enum class EN_KindType : int;

/// Fills those of the children "TimeText", "TitleText", "TipsText" and "DescribeText" that the panel has.
void FillActivityTexts(const engine::Node& panel, const UDAct& act);

/// The panel that shows the activities of one mode. By itself it shows only their texts.
class UIActMode : public engine::Component {
public:
    explicit UIActMode(int modeID) : m_modeID(modeID) {}

    virtual void Refresh(const std::shared_ptr<UDAct>& act);

    const int m_modeID;
};

/// A panel with a list of the mode's tasks, `tasksPerRow` to each copy of the row `pattern`.
class TaskListPanel : public UIActMode {
public:
    TaskListPanel(int modeID, const char* pattern, int tasksPerRow)
        : UIActMode(modeID), m_pattern(pattern), m_tasksPerRow(tasksPerRow) {}

    void Refresh(const std::shared_ptr<UDAct>& act) override;

private:
    /// Makes the rows, once.
    void Create();

    const char* m_pattern;
    int m_tasksPerRow;
    std::vector<engine::Handle<ActivityRow>> m_rows;
};

/// A panel that pays for owning a gun, and leads to the pack that sells it.
class GunOfferPanel : public UIActMode {
public:
    static void Describe(engine::ComponentType<GunOfferPanel>& type);

    GunOfferPanel(int modeID, int gunId, EN_KindType pack) : UIActMode(modeID), m_gunId(gunId), m_pack(pack) {}

    void Refresh(const std::shared_ptr<UDAct>& act) override;

private:
    void GotoShop();
    void GetAward();
    /// Says that the activity is over.
    void CanGetAward();

    int m_gunId;
    EN_KindType m_pack;
    std::shared_ptr<UDAct> m_act;
};

struct ActModeOne : TaskListPanel {
    ActModeOne() : TaskListPanel(UDAct::kChapterMode, "ChapterItem", UDActMission::kTasksPerChapter) {}
};

struct ActModeTwo : GunOfferPanel {
    static void Describe(engine::ComponentType<ActModeTwo>& type);
    ActModeTwo();
};

struct ActModeThree : GunOfferPanel {
    static void Describe(engine::ComponentType<ActModeThree>& type);
    ActModeThree();
};

struct ActModeFour : TaskListPanel {
    ActModeFour() : TaskListPanel(4, "TaskItem", 1) {}
};

struct ActModeFive : UIActMode {
    ActModeFive() : UIActMode(UDAct::kBonusMode) {}
};

struct ActModeSix : TaskListPanel {
    ActModeSix() : TaskListPanel(6, "TaskItem", 1) {}
};

struct ActModeSeven : TaskListPanel {
    ActModeSeven() : TaskListPanel(7, "TaskItem", 1) {}
};

}  // namespace game
