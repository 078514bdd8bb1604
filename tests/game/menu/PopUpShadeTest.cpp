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

// Nor does anything behind it read right at its edge, as the cards' name bars above it did through the shade: a thin
// rim round the board is near black. Beyond the rim, what lies behind is dimmed by the shade alone, as much near the
// board as far from it, so that no word beside the board has its near half in a heavy shadow.
TEST_F(PopUpShadeTest, ARimSetsThePurchaseBoardOffAndTheScreenBeyondItIsDimmedEvenly) {
    EnterMenu();
    TapAndWait("Imagefuc5");
    TapAndWait("Icon4");
    for (const auto& [width, height] : kWindowSizes) {
        SCOPED_TRACE(width);
        engine::Screen::SetSize(width, height);
        engine::Ui::UpdateLayout();
        Game().Step();
        const engine::Picture before = ScreenPicture();
        const std::size_t roots = engine::Scene::Roots().size();
        PopUiManager::GetInstance().ShowPopUI(Pop::e_SuccessBuyBoard, false);
        Game().Wait(0.5f);
        const engine::Box board = *engine::Ui::ScreenBox(*engine::Scene::Find("SuccessBuyBoard(Clone)/CurUi/PanelBg"));
        const engine::Picture after = ScreenPicture();
        const float unit = engine::Canvas::PixelsPerUnit();

        // The pixels of a ring from `inner` to `outer` units out from the board's edge.
        const auto ring = [&](float inner, float outer, auto&& each) {
            const engine::Box near = board.Grown(inner * unit), far = board.Grown(outer * unit);
            for (int y = std::max(0, int(far.min.y)); y < std::min(after.size.y, int(far.max.y)); ++y) {
                for (int x = std::max(0, int(far.min.x)); x < std::min(after.size.x, int(far.max.x)); ++x) {
                    if (!near.Contains({x + 0.5f, y + 0.5f})) each(x, after.size.y - 1 - y);
                }
            }
        };
        std::vector<double> rim;
        ring(2, 10, [&](int x, int y) { rim.push_back(Luminance(after.At(x, y))); });
        // The brightest fiftieth, where the letters of a name bar would be.
        std::ranges::nth_element(rim, rim.begin() + rim.size() * 49 / 50);
        EXPECT_LE(rim[rim.size() * 49 / 50], 0.01);

        // How much of the light of what was drawn in a box before is left, over its lit pixels.
        const auto lightLeft = [&](const engine::Box& box) {
            double was = 0, is = 0;
            for (int y = std::max(0, int(box.min.y)); y < std::min(after.size.y, int(box.max.y)); ++y) {
                for (int x = std::max(0, int(box.min.x)); x < std::min(after.size.x, int(box.max.x)); ++x) {
                    const double lit = Luminance(before.At(x, after.size.y - 1 - y));
                    if (lit < 0.05) continue;
                    was += lit;
                    is += Luminance(after.At(x, after.size.y - 1 - y));
                }
            }
            return was > 0 ? is / was : 1;
        };
        // Each word of the shop beside the board, near enough to have been in the old halo's band, is dimmed alike on
        // its half towards the board and its half away from it.
        const engine::Box band = board.Grown(96 * unit);
        struct Halves {
            std::string text;
            double near, far;
        };
        std::vector<Halves> halves;
        for (const engine::Text* text : engine::Scene::Find("ShopCanvas(Clone)")->GetAllInChildren<engine::Text>()) {
            const engine::Node& node = *text->GetNode();
            if (text->GetText().empty() || !node.IsActive()) continue;
            const engine::Box shown = *engine::Ui::ScreenBox(node);
            const engine::Box local = node.Require<engine::Rect>()->LocalBox();
            const engine::Box ink = text->InkBox(local);
            const engine::Vec2 scale = shown.Size() / local.Size();
            const engine::Box letters{shown.min + (ink.min - local.min) * scale,
                                      shown.min + (ink.max - local.min) * scale};
            if (board.Grown(4 * unit).Overlaps(letters) || !band.Overlaps(letters)) continue;
            // Split across the way to the board.
            const bool beside = letters.max.x < board.min.x || letters.min.x > board.max.x;
            const engine::Vec2 middle = letters.Center();
            engine::Box first = letters, second = letters;
            (beside ? first.max.x : first.max.y) = beside ? middle.x : middle.y;
            (beside ? second.min.x : second.min.y) = beside ? middle.x : middle.y;
            const bool firstIsNear = beside ? letters.min.x > board.max.x : letters.min.y > board.max.y;
            const double near = lightLeft(firstIsNear ? first : second), far = lightLeft(firstIsNear ? second : first);
            halves.push_back({text->GetText(), near, far});
        }
        ASSERT_GT(halves.size(), 2u);
        // What the shade alone leaves, as on the words farthest from the board.
        const double shade = std::ranges::max(halves, {}, &Halves::far).far;
        for (const Halves& word : halves) {
            EXPECT_GT(word.near, word.far * 0.7) << word.text << ": " << word.near << " of its light is left near the "
                                                 << "board, " << word.far << " away from it";
            EXPECT_GT(word.near, shade * 0.6) << word.text << ": " << word.near << " of its light is left, where the "
                                              << "shade alone leaves " << shade;
        }

        PopUiManager::GetInstance().RemovePopUI(NewestPopUp(roots));
        Game().Wait(0.1f);
    }
    engine::Screen::SetSize(1280, 720);
}

}  // namespace
