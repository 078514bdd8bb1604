// The menu screens fill windows from 4:3 to 21:9: what belongs at an edge stays there, and nothing leaves a band.

#include "MenuTest.h"
#include "engine/platform/Input.h"
#include "engine/render/camera/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Ui.h"
#include "game/menu/navigation/MainFunc.h"
#include "support/WindowSizes.h"

namespace {

using engine::Box;

class MenuLayoutTest : public MenuTest {
protected:
    static void Resize(const WindowSize& window) {
        engine::Screen::SetSize(window.width, window.height);
        engine::Ui::UpdateLayout();
    }
    static Box BoxOf(std::string_view path) { return *engine::Ui::ScreenBox(*engine::Scene::Find(path)); }
    /// Window pixels in the units of the 1280 by 720 design.
    static float Units(float pixels) { return pixels / engine::Canvas::PixelsPerUnit(); }
    /// What a node draws: the box of the pixels that change when it is hidden, window pixels from the bottom left.
    Box DrawnBox(engine::Node& node) {
        const engine::Picture shown = ScreenPicture();
        node.SetActive(false);
        const engine::Picture hidden = ScreenPicture();
        node.SetActive(true);
        Box box{engine::Vec2(1e9f), engine::Vec2(-1e9f)};
        for (int y = 0; y < shown.size.y; ++y) {
            for (int x = 0; x < shown.size.x; ++x) {
                const glm::ivec4 change = glm::ivec4(shown.At(x, y)) - glm::ivec4(hidden.At(x, y));
                if (glm::any(glm::greaterThan(glm::abs(change), glm::ivec4(24)))) {
                    const engine::Vec2 at(x, shown.size.y - 1 - y);
                    box.min = glm::min(box.min, at);
                    box.max = glm::max(box.max, at);
                }
            }
        }
        return box;
    }
};

TEST_F(MenuLayoutTest, TheMainMenuSpreadsItsBarAndKeepsTheCardsOnIt) {
    EnterMenu();
    for (const WindowSize& window : kWindowSizes) {
        SCOPED_TRACE(window.width);
        Resize(window);
        const float right = engine::Screen::Size().x;

        // The six buttons share out the whole bar, leaving no bare strip at either end.
        std::vector<Box> buttons;
        for (int n = 1; n <= 6; ++n) buttons.push_back(BoxOf("Imagefuc" + std::to_string(n)));
        EXPECT_LT(Units(buttons.front().min.x), 96);
        EXPECT_LT(Units(right - buttons.back().max.x), 96);
        for (std::size_t n = 1; n < buttons.size(); ++n) EXPECT_FALSE(buttons[n - 1].Overlaps(buttons[n])) << n;

        // The mode panel keeps to the right, and its weapon cards stand on the bar rather than above a band.
        const Box bar = BoxOf("PanelBtm");
        const Box cards = BoxOf("weaponCard_2");
        EXPECT_LT(Units(right - BoxOf("SelectMode").max.x), 48);
        EXPECT_GT(cards.min.y, bar.max.y);
        EXPECT_LT(Units(cards.min.y - bar.max.y), 48);
    }
    Resize(kWindowSizes[0]);
}

TEST_F(MenuLayoutTest, TheMapsLevelPanelKeepsToTheRightEdge) {
    OpenMap();
    for (const WindowSize& window : kWindowSizes) {
        SCOPED_TRACE(window.width);
        Resize(window);
        const Box board = BoxOf("infoBoard");
        EXPECT_LE(board.max.x, engine::Screen::Size().x);
        EXPECT_LT(Units(engine::Screen::Size().x - board.max.x), 32);
    }
    Resize(kWindowSizes[0]);
}

// The map's buttons hang under the top bar at every shape of window, with no empty band between, and what lies below
// them down to the window's foot is drawn picture rather than the bare ground behind it.
TEST_F(MenuLayoutTest, TheMapHangsUnderTheTopBarAndItsPictureReachesTheFoot) {
    OpenMap();
    const engine::Color color = engine::Scene::Find("LevelCanvas/background")->Require<engine::Image>()->GetColor();
    const engine::Vec3 ground = engine::Vec3(color.r, color.g, color.b) * 255.f;
    for (const WindowSize& window : kWindowSizes) {
        SCOPED_TRACE(window.width);
        Resize(window);
        const float bar = BoxOf("PanelTop").min.y;
        EXPECT_LT(Units(bar - BoxOf("difficultyManager").max.y), 40);
        EXPECT_LT(Units(bar - BoxOf("StarAward").max.y), 40);

        const engine::Picture picture = ScreenPicture();
        ASSERT_EQ(picture.size, glm::ivec2(window.width, window.height));
        // Rows from the top: just under the bar, and the last rows of the window.
        for (const int row : {int(picture.size.y - bar) + 4, picture.size.y - 6, picture.size.y - 1}) {
            int bare = 0;
            for (int x = 0; x < picture.size.x; ++x) {
                const glm::u8vec4 pixel = picture.At(x, row);
                if (glm::all(glm::lessThan(glm::abs(engine::Vec3(pixel) - ground), engine::Vec3(6)))) ++bare;
            }
            EXPECT_LT(bare, picture.size.x / 50) << "row " << row;
        }
    }
    Resize(kWindowSizes[0]);
}

// On a window wider than 16:9 the main menu is composed as at 16:9: the hero keeps beside the mode panel at the right,
// with the button that opens his details over him, and what the extra width shows is scenery beside the gift strip,
// not a wide empty middle between him and the panel. Where the game finds him on the screen is where he is drawn.
TEST_F(MenuLayoutTest, TheHeroKeepsToTheModePanelAsAt16By9) {
    EnterMenu();
    float gapAt16By9 = 0;
    for (const WindowSize& window : kWindowSizes) {
        SCOPED_TRACE(window.width);
        Resize(window);
        Game().Step();
        const Box hero = DrawnBox(*engine::Scene::Find("PlayerCamera"));
        ASSERT_LT(hero.min.x, hero.max.x) << "the hero is not drawn";
        const float gap = Units(BoxOf("SelectMode").min.x - hero.max.x);
        if (window.width * 9 == window.height * 16) gapAt16By9 = gap;
        EXPECT_NEAR(gap, gapAt16By9, 24) << "the hero stands " << gap << " from the mode panel";
        EXPECT_GT(hero.min.x, BoxOf("PanelPresent").max.x);
        EXPECT_TRUE(BoxOf("PlayerDetailButton").Contains(hero.Center())) << "the details button is off the hero";

        const engine::Node& figure = *engine::Scene::Find("UIPlayer");
        const engine::Vec3 feet = figure.GetInParents<engine::Camera>()->WorldToScreen(figure.Position());
        EXPECT_NEAR(feet.x, hero.Center().x, hero.Size().x / 4) << "the hero is found off where he is drawn";
        EXPECT_NEAR(feet.y, hero.min.y, hero.Size().y / 8) << "the hero's feet are found off where they are drawn";
    }
    Resize(kWindowSizes[0]);
}

// Every screen under the top bar hangs from it at every shape of window, as the map does: what a screen draws begins
// just under the bar, as in a 16:9 window, and a window taller than 16:9 sees more of what lies behind it at the foot
// rather than an empty band under the bar (at 4:3, 110 to 140 px). The gun and the hero, which are drawn by their own
// views, hang with the panels that point at them.
TEST_F(MenuLayoutTest, EveryScreenHangsUnderTheTopBar) {
    const struct {
        const char* screen;
        const char* open;      ///< The button of the main menu, or of the map, that opens it.
        const char* drawn;     ///< What the screen draws under the bar.
        const char* model;     ///< A model drawn with it, or null.
        const char* camera;    ///< The view that draws the model.
        const char* marks[2];  ///< Controls of the screen that stand level with parts of the model.
    } kScreens[] = {
        {"supplies", "battleStart", "itemChoose/offers", nullptr, nullptr, {}},
        {"shop", "Imagefuc5", "allScoll", nullptr, nullptr, {}},
        {"weapons",
         "Imagefuc1",
         "weaponInfoPanel",
         "GunView/place/turntable",
         "GunCamera",
         {"ButtonWpLeft", "ButtonWpRight"}},
        {"gear", "Imagefuc2", "equipBg", "UIPlayer", "PlayerCamera", {"eyeMarkSmall", "shoeMarkSmall"}},
    };
    constexpr float kAsAt16By9 = 64;  ///< The most that a screen leaves under the bar in a 16:9 window, the shop's.
    EnterMenu();
    for (const auto& screen : kScreens) {
        SCOPED_TRACE(screen.screen);
        if (std::string_view(screen.open) == "battleStart") TapAndWait("SceneButton");
        TapAndWait(screen.open);
        Game().Wait(1);
        for (const WindowSize& window : kWindowSizes) {
            SCOPED_TRACE(window.width);
            Resize(window);
            Game().Step();
            const float bar = BoxOf("PanelTop").min.y;
            const Box drawn = DrawnBox(*engine::Scene::Find(screen.drawn));
            ASSERT_LT(drawn.min.x, drawn.max.x) << "nothing drawn";
            EXPECT_LT(Units(bar - drawn.max.y), kAsAt16By9)
                << "an empty band of " << bar - drawn.max.y << " px under the bar";
            EXPECT_LE(drawn.max.y, bar + 1);
            if (!screen.model) continue;
            engine::Node& figure = *engine::Scene::Find(screen.model);
            const Box model = DrawnBox(figure);
            const auto* camera = engine::Scene::Find(screen.camera)->Require<engine::Camera>();
            const engine::Vec2 found(camera->WorldToScreen(figure.Position()));
            const engine::Vec2 margin = model.Size() / 8.f;
            EXPECT_TRUE((Box{model.min - margin, model.max + margin}.Contains(found)))
                << "the model is found at " << found.y << ", off where it is drawn";
            for (const char* mark : screen.marks) {
                const engine::Vec2 at = BoxOf(mark).Center();
                EXPECT_TRUE(at.y >= model.min.y && at.y <= model.max.y)
                    << mark << " at " << at.y << " beside the model drawn from " << model.min.y << " to "
                    << model.max.y;
            }
        }
        Resize(kWindowSizes[0]);
        game::MainFunc::back();
        Game().Wait(kSlideSeconds);
    }
}

// The supplies stand over the map: whatever of the map shows beside them, up to the window's left edge, lies under
// a shade, the tabs included, and takes no touch.
TEST_F(MenuLayoutTest, TheSuppliesShadeTheWholeMapBesideThem) {
    OpenMap();
    Game().Tap("battleStart");
    Game().Wait(kSlideSeconds);
    for (const WindowSize& window : kWindowSizes) {
        SCOPED_TRACE(window.width);
        Resize(window);
        const engine::Node& blocker = *engine::Scene::Find("itemChoose/blocker");
        const Box shade = *engine::Ui::ScreenBox(blocker);
        const Box tab = BoxOf("ImageSimple");
        EXPECT_LE(shade.min.x, 0);
        EXPECT_TRUE(shade.Contains(tab.min) && shade.Contains(tab.max));
        EXPECT_GE(blocker.Require<engine::Image>()->Opacity(), 0.75f);
        const engine::Node* hit = engine::Ui::HitTest(tab.Center());
        while (hit && hit != blocker.Parent()) hit = hit->Parent();
        EXPECT_TRUE(hit) << "the tab takes a touch";

        // Nor does the map show in a gap anywhere around the two panels, whatever the window's shape: beyond the
        // level's board at the right, above and below it, between the panels and under the offers lies the same
        // dark ground, while the board itself still takes its touches.
        Game().Step();
        const Box board = BoxOf("infoBoard");
        const Box panel = BoxOf("itemChoose/offers");
        const engine::Vec2 edge = engine::Screen::Size();
        const struct {
            const char* where;
            engine::Vec2 at;
        } gaps[] = {
            {"beyond the board", {edge.x - 2, board.Center().y}},
            {"below the board", {board.Center().x, 2}},
            {"above the board", {board.Center().x, board.max.y + 4}},
            {"between the panels", {(panel.max.x + board.min.x) / 2, board.Center().y}},
            {"below the offers", {panel.Center().x, 2}},
            {"in the bottom right corner", {edge.x - 2, 2}},
        };
        for (const auto& gap : gaps) {
            const engine::Node* ground = engine::Ui::HitTest(gap.at);
            const engine::Image* image = ground ? ground->Get<engine::Image>() : nullptr;
            EXPECT_TRUE(ground && ground->IsUnder(blocker.Parent()) &&
                        !ground->IsUnder(engine::Scene::Find("itemChoose/offers")))
                << "the map shows " << gap.where;
            EXPECT_TRUE(image && image->Opacity() >= 0.9f) << "the map shows through " << gap.where;
        }
        EXPECT_TRUE(engine::Ui::Reaches(BoxOf("itemBattleButton").Center(), *engine::Scene::Find("itemBattleButton")));
    }
    Resize(kWindowSizes[0]);
}

// Nor does any of the map show beside their panel, which reaches the window's left edge at every width, the tab
// wholly under it, and is laid out for the width it has: its title at the left of what is seen of it, the offers and
// the line under them in the middle of it; and a boost bought there flies from its offer to the level's board, and
// bursts where the board shows it.
TEST_F(MenuLayoutTest, TheSuppliesPanelReachesTheLeftEdgeAndHoldsTheOffersInItsMiddle) {
    OpenMap();
    SetDiamonds(1000);
    Game().Tap("battleStart");
    Game().Wait(kSlideSeconds);
    const engine::Node& offers = *engine::Scene::Find("itemChoose/offers");
    for (const WindowSize& window : kWindowSizes) {
        SCOPED_TRACE(window.width);
        Resize(window);
        // The panel follows the window's width within the frame.
        Game().Step();
        const Box panel = BoxOf("itemChoose/offers");
        EXPECT_LT(panel.min.x, 0);
        EXPECT_NEAR(Units(BoxOf("itemChoose/offers/Title").min.x), 32, 1);
        EXPECT_NEAR(BoxOf("itemChoose/offers/hint").Center().x, BoxOf("allItem").Center().x, 1);
        const Box tab = BoxOf("ImageSimple");
        for (const engine::Vec2 at : {engine::Vec2(1, panel.Center().y), tab.Center(), tab.min + 2.f, tab.max - 2.f}) {
            const engine::Node* hit = engine::Ui::HitTest(at);
            EXPECT_TRUE(hit && (hit == &offers || hit->IsUnder(&offers))) << "the map shows at " << at.x << "," << at.y;
        }
        EXPECT_NEAR(Units(BoxOf("infoBoard").min.x - panel.max.x), 16, 1);
        EXPECT_NEAR(BoxOf("allItem").Center().x, panel.max.x / 2, 1) << "in the middle of what is seen";

        Game().Tap("itemChooseBoard_4/buy");
        Game().Wait(0.8f);
        const engine::Node& burst = *engine::Scene::Find("buffEffect/uief_baodian_02");
        const engine::Vec2 landed =
            BoxOf("itemChooseBoard_4").Center() + engine::Vec2(burst.LocalPosition()) * engine::Canvas::PixelsPerUnit();
        EXPECT_TRUE(BoxOf("bufferBoard").Contains(landed)) << "the boost bursts at " << landed.x << "," << landed.y;
        Game().Wait(1.5f);
    }
    Resize(kWindowSizes[0]);
}

}  // namespace
