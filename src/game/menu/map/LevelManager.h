#pragma once

#include <vector>

#include "engine/render/images/Sprite.h"
#include "engine/scene/Component.h"

namespace game {

class DirectionButtonEvent;
class InfoBoardManager;
class LevelCanvasManager;

/// The 40 level buttons of the map, which show one difficulty at a time, and the choice among them.
///
/// A *button* is numbered 1 to 40 and a *level* 1 to 80. A *page* (0 to 7) holds a chapter's five buttons.
class LevelManager : public engine::Component {
public:
    static void Describe(engine::ComponentType<LevelManager>& type);

    /// Takes a button's number. Only the button's being switched off keeps a locked level from being chosen.
    void ChooseLevel(int levelNum);
    /// 1 is general, 0 difficult.
    void SetDifficulty(int isSimple);
    void gotoLevel(int level);

    /// Repaints the buttons and the chapter locks, and makes the page's default choice.
    void RefreshStatus();
    /// Shows the page's chapter with its furthest open level chosen, or as locked.
    void ChoosPageLevel(int pageNum);
    void RefreshMissionInfo(int levelNum);
    /// The page of the level just replayed, or else of the furthest open one. May switch to difficult.
    int ReturnCurrentLevelPage();
    void CloseItemBoard();

private:
    void OnCreate() override;
    void OnEnable() override;

    void PaintButton(int button) const;
    /// After a replay, the level that was played stays chosen.
    void ChoosFinishPageLevel(int page);
    /// 0 when the whole chapter is locked.
    int FurthestOpenLevel(int page) const;
    /// Chooses `level` on the page; 0 shows the chapter as locked.
    void ShowPage(int page, int level);
    void RefreshLevelStatus(int level);
    void isLockChapterEffect(int page, bool isLock);
    void ShowChapterPicture(int page) const;
    void ShowDifficulty(bool isSimple);

    // The looks of a cleared, an open and a locked level.
    engine::SpriteRef m_nornalImage;
    engine::SpriteRef m_pressImage;
    engine::SpriteRef m_disableImage;
    engine::SpriteRef m_nornalImageDifficlty;
    engine::SpriteRef m_pressImageDifficlty;
    engine::SpriteRef m_disableImageDifficlty;

    engine::Handle<engine::Node> m_pressAnimation;  ///< The marker on the chosen button.
    std::vector<engine::Handle<engine::Node>> m_buttons;
    engine::Handle<InfoBoardManager> m_infoBoardManager;
    engine::Handle<DirectionButtonEvent> m_directButton;
    engine::Handle<LevelCanvasManager> m_canvas;
    int m_difficultyNum = 0;       ///< Added to a button's number to give its level.
    bool m_isFirstEnable = false;  ///< The showing that comes with the scene's load has run.
};

}  // namespace game
