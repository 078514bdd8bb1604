#pragma once

#include <functional>
#include <vector>

#include "engine/render/images/Sprite.h"
#include "engine/scene/Component.h"

namespace game {

/// The level map's chest for the chapter on display. It becomes ready when the chapter is shown with all its stars.
class StarAwardManager : public engine::Component {
public:
    static void Describe(engine::ComponentType<StarAwardManager>& type);

    /// Chapters count from 1, over both difficulties.
    void SetChapter(int chapter);

private:
    void OnCreate() override;

    /// Opens the page, which is the sibling "StarAwardPg", whatever the chest's state.
    void BoxBtnClick();
    void OnUpdateUI();

    std::vector<engine::SpriteRef> m_sprites;  ///< The closed chest and the opened one.
    int ChaPter = 1;
};

/// The page on which a chapter's diamonds are claimed. Its parent is what is shown and hidden.
class StarAwardPg : public engine::Component {
public:
    static void Describe(engine::ComponentType<StarAwardPg>& type);

    void SetCurChapter(int chapter);

    std::function<void()> OnGetDiamondCall;  ///< Run after a claim.

private:
    void ShowDiamondCount();
    void ShowBtns();
    void ShowRewardBtn(int state);
    void GetDiamond();
    void ClosePage();
    int CurDiamand() const;

    int m_curChapter = 0;
};

}  // namespace game
