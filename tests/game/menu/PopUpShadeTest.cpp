// A pop-up over a live screen dims what lies behind it, once and to the same depth whatever the pop-up.

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "MenuTest.h"
#include "engine/platform/Input.h"
#include "engine/render/images/Picture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "engine/ui/controls/Button.h"
#include "game/menu/PopUiManager.h"
#include "support/WindowSizes.h"

namespace {

using game::PopUiManager;
using Pop = PopUiManager::EN_PopType;

class PopUpShadeTest : public MenuTest {
protected:
    /// How much of the light of a point beside the board the pop-up takes away: its plain pictures that cover the
    /// whole window, one over the other.
    static float Dimming(const engine::Node& popUp) {
        const engine::Vec2 window = engine::Screen::Size();
        float light = 1;
        for (const engine::Image* image : popUp.GetAllInChildren<engine::Image>()) {
            if (!image->IsEnabled() || image->ShownSprite()) continue;
            const auto box = engine::Ui::ScreenBox(*image->GetNode());
            if (box && box->Contains(window * 0.01f) && box->Contains(window * 0.99f)) light *= 1 - image->Opacity();
        }
        return 1 - light;
    }

    static engine::Node* NewestPopUp(std::size_t before) {
        const auto roots = engine::Scene::Roots();
        return roots.size() > before ? roots.back() : nullptr;
    }
};

TEST_F(PopUpShadeTest, EveryPopUpDimsTheScreenBehindItAsMuchAsTheOthers) {
    EnterMenu();
    TapAndWait("Imagefuc5");
    const std::pair<const char*, std::function<void()>> kPopUps[] = {
        {"purchase complete", [] { PopUiManager::GetInstance().ShowPopUI(Pop::e_SuccessBuyBoard, false); }},
        {"purchase failed", [] { PopUiManager::GetInstance().ShowPopUI(Pop::e_FailBuyBoard, false); }},
        {"first purchase", [] { PopUiManager::GetInstance().ShowPopUI(Pop::e_FirstBuyDiamond, false); }},
        {"no connection", [] { PopUiManager::GetInstance().ShowPopUI(Pop::e_NetError, true); }},
        {"level up", [] { PopUiManager::GetInstance().ShowPopUI(Pop::e_LevelUp, false); }},
        {"gold pack", [] { PopUiManager::GetInstance().ShowPopUI(Pop::e_ABigGold, true); }},
        {"airstrike", [] { PopUiManager::GetInstance().ShowPopUI(Pop::e_BuyAvatarBombBoard, true); }},
        {"dialog", [] { PopUiManager::GetInstance().ShowPresentPopUI(Pop::e_CustomDialog, "Successfully Received"); }},
    };
    for (const auto& [name, open] : kPopUps) {
        SCOPED_TRACE(name);
        const std::size_t before = engine::Scene::Roots().size();
        open();
        Game().Wait(0.5f);
        engine::Node* popUp = NewestPopUp(before);
        ASSERT_NE(popUp, nullptr);
        // Deep enough that the buttons of the screen no longer compete with the board's, and not so deep that the
        // player loses sight of where they are.
        EXPECT_GE(Dimming(*popUp), 0.75f);
        EXPECT_LE(Dimming(*popUp), 0.85f);
        PopUiManager::GetInstance().RemovePopUI(popUp);
        Game().Wait(0.1f);
    }
}

// A board over the shop hides a button or a word behind it, such as a card's name, wholly or not at all: none shows
// half, cut by the board's edge.
TEST_F(PopUpShadeTest, ThePurchaseBoardCutsNoneOfTheShopsButtonsOrWordsInHalf) {
    EnterMenu();
    TapAndWait("Imagefuc5");
    TapAndWait("Icon4");
    PopUiManager::GetInstance().ShowPopUI(Pop::e_SuccessBuyBoard, false);
    Game().Wait(0.5f);
    const engine::Node& shop = *engine::Scene::Find("ShopCanvas(Clone)");
    for (const auto& [width, height] : kWindowSizes) {
        SCOPED_TRACE(width);
        engine::Screen::SetSize(width, height);
        engine::Ui::UpdateLayout();
        const engine::Box board = *engine::Ui::ScreenBox(*engine::Scene::Find("SuccessBuyBoard(Clone)/CurUi/PanelBg"));
        for (const engine::Button* button : shop.GetAllInChildren<engine::Button>()) {
            const engine::Box under = *engine::Ui::ScreenBox(*button->GetNode());
            if (!board.Overlaps(under)) continue;
            EXPECT_TRUE(board.Contains(under.min) && board.Contains(under.max)) << button->GetNode()->Name();
        }
        for (const engine::Text* text : shop.GetAllInChildren<engine::Text>()) {
            const engine::Node& node = *text->GetNode();
            const engine::Box under = *engine::Ui::ScreenBox(node);
            if (text->GetText().empty() || !node.IsActive() || !board.Overlaps(under)) continue;
            // Where the letters are, in window pixels.
            const engine::Box local = node.Require<engine::Rect>()->LocalBox();
            const engine::Box ink = text->InkBox(local);
            const engine::Vec2 scale = under.Size() / local.Size();
            const engine::Box letters{under.min + (ink.min - local.min) * scale,
                                      under.min + (ink.max - local.min) * scale};
            EXPECT_TRUE(!board.Overlaps(letters) || board.Encloses(letters)) << text->GetText();
        }
    }
    engine::Screen::SetSize(1280, 720);
}

// Nor does anything behind it read right at its edge, as the cards' name bars above it did through the shade: the band
// round the board is near black, from a few units out to a card's name bar's height.
TEST_F(PopUpShadeTest, NothingBehindThePurchaseBoardReadsAtItsEdge) {
    EnterMenu();
    TapAndWait("Imagefuc5");
    TapAndWait("Icon4");
    PopUiManager::GetInstance().ShowPopUI(Pop::e_SuccessBuyBoard, false);
    Game().Wait(0.5f);
    for (const auto& [width, height] : kWindowSizes) {
        SCOPED_TRACE(width);
        engine::Screen::SetSize(width, height);
        engine::Ui::UpdateLayout();
        const engine::Box board = *engine::Ui::ScreenBox(*engine::Scene::Find("SuccessBuyBoard(Clone)/CurUi/PanelBg"));
        const float unit = engine::Canvas::PixelsPerUnit();
        const engine::Box near{board.min - 6.f * unit, board.max + 6.f * unit};
        const engine::Box band{board.min - 44.f * unit, board.max + 44.f * unit};

        const engine::Picture picture = ScreenPicture();
        std::vector<double> lightness;
        for (int y = std::max(0, int(band.min.y)); y < std::min(picture.size.y, int(band.max.y)); ++y) {
            for (int x = std::max(0, int(band.min.x)); x < std::min(picture.size.x, int(band.max.x)); ++x) {
                if (near.Contains({x + 0.5f, y + 0.5f})) continue;
                lightness.push_back(Luminance(picture.At(x, picture.size.y - 1 - y)));
            }
        }
        // The brightest fiftieth, where the letters of a name bar would be.
        std::ranges::nth_element(lightness, lightness.begin() + lightness.size() * 49 / 50);
        EXPECT_LE(lightness[lightness.size() * 49 / 50], 0.01);
    }
    engine::Screen::SetSize(1280, 720);
}

}  // namespace
