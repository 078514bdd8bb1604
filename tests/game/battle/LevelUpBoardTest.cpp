// The level-up board over the victory board: one way on shows at a time, and only a gain is drawn as one.

#include "BattleTest.h"
#include "engine/platform/Input.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "engine/ui/controls/Button.h"
#include "game/profile/PlayerDataManager.h"
#include "support/WindowSizes.h"

namespace {

using namespace engine;
using namespace game;

class LevelUpBoardTest : public BattleTest {};

TEST_F(LevelUpBoardTest, StandsOverTheVictoryBoardsButtonAndDrawsOnlyGainsInGreen) {
    Game().UntilScene("TitleScene");
    Begin({kTarget}, Mode::NORMAL, {{"reward_exp", std::to_string(int(Profile().m_playerData->hero_MaxEXP))}});
    ASSERT_TRUE(UntilLoaded(Enemy(1)));
    Hurt(Enemy(1), 1e6f, DamageType::EnemyFireGround);
    Game().UntilShown("PlayerLvUpUi(Clone)");
    // The victory board's own button comes to life while the pop-up is still up.
    Game().Wait(5);

    const Node& victory = *Scene::Find("resultSucessImage");
    for (const auto& [width, height] : kWindowSizes) {
        SCOPED_TRACE(width);
        Screen::SetSize(width, height);
        Ui::UpdateLayout();
        const Box board = *Ui::ScreenBox(*Scene::Find("PlayerLvUpUi(Clone)/panel/lvUpBg"));
        // Nor does the victory's title show dimmed above the ribbon: the ribbon lies over all of its letters.
        const Node& title = *Scene::Find("resultSucessImage/Amin/word");
        const Box titleBox = *Ui::ScreenBox(title);
        const Box local = title.Require<Rect>()->LocalBox();
        const Box ink = title.Require<Text>()->InkBox(local);
        const Vec2 scale = titleBox.Size() / local.Size();
        const Box letters{titleBox.min + (ink.min - local.min) * scale, titleBox.min + (ink.max - local.min) * scale};
        // The line's box stands a little above and below its capitals.
        EXPECT_TRUE(Ui::ScreenBox(*Scene::Find("PlayerLvUpUi(Clone)/panel/lvUpBg/ribbon"))
                        ->Encloses(letters.Grown(Vec2(0, -4 * scale.y))));
        for (const Button* button : victory.GetAllInChildren<Button>()) {
            const Box under = *Ui::ScreenBox(*button->GetNode());
            EXPECT_TRUE(board.Contains(under.min) && board.Contains(under.max))
                << button->GetNode()->Name() << " shows beside the level-up board";
        }
    }
    Screen::SetSize(1280, 720);

    // A new level leaves the defence of these heroes as it was.
    const auto colour = [](std::string_view row) {
        return Scene::Find(std::string("lvUpInfoBg/") + std::string(row))->Require<Text>()->GetColor();
    };
    ASSERT_EQ(Game().TextOf("defensebeforfText"), Game().TextOf("defenseafterText"));
    EXPECT_NE(colour("defenseafterText"), colour("hpafterText"));
    EXPECT_EQ(colour("defenseafterText"), Color::FromBytes(0xEE, 0xF2, 0xF5));
    EXPECT_EQ(colour("hpafterText"), Color::FromBytes(0x6B, 0xD1, 0x6B));
}

}  // namespace
