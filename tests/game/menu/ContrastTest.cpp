// Words that a player must read stand out from what is drawn behind them, in the picture as it reaches the screen,
// at each shape of window.

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "MenuTest.h"
#include "engine/platform/Input.h"
#include "engine/render/images/Picture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Ui.h"

namespace {

using engine::Box;

class ContrastTest : public MenuTest {
protected:
    static double Luminance(glm::u8vec4 pixel) {
        const auto channel = [](int value) {
            const double c = value / 255.0;
            return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(pixel.r) + 0.7152 * channel(pixel.g) + 0.0722 * channel(pixel.b);
    }

    /// The contrast ratio between the words in the node's box and the ground around them: the middle of the ground's
    /// lightness against the middle of the strokes' (the sixth of the pixels that stand out most), so that letters too
    /// thin or too small to carry their colour count as faint.
    double ContrastOf(std::string_view path) {
        const Box box = *engine::Ui::ScreenBox(*engine::Scene::Find(path));
        const auto file = std::filesystem::temp_directory_path() / ("contrast" + std::to_string(getpid()) + ".png");
        Game().Screenshot(file.string());
        const engine::Picture picture = engine::Picture::Read(file);
        std::filesystem::remove(file);

        std::vector<double> lightness;
        for (int y = std::max(0, int(box.min.y)); y < std::min(picture.size.y, int(box.max.y)); ++y) {
            for (int x = std::max(0, int(box.min.x)); x < std::min(picture.size.x, int(box.max.x)); ++x) {
                lightness.push_back(Luminance(picture.At(x, picture.size.y - 1 - y)));
            }
        }
        const auto middle = [](std::vector<double> values) {
            std::ranges::nth_element(values, values.begin() + values.size() / 2);
            return values[values.size() / 2];
        };
        const double ground = middle(lightness);
        std::ranges::sort(lightness, {}, [&](double each) { return -std::abs(each - ground); });
        lightness.resize(lightness.size() / 6);
        const double strokes = middle(lightness);
        return (std::max(ground, strokes) + 0.05) / (std::min(ground, strokes) + 0.05);
    }

    static void Resize(int width, int height) {
        engine::Screen::SetSize(width, height);
        engine::Ui::UpdateLayout();
    }
};

constexpr std::pair<int, int> kWindows[] = {{1280, 720}, {1024, 768}, {2560, 1080}};
constexpr double kReadable = 4.5;

TEST_F(ContrastTest, TheTitlesPromptStandsOutFromTheSceneBehindIt) {
    Game().UntilScene("TitleScene");
    for (const auto& [width, height] : kWindows) {
        SCOPED_TRACE(width);
        Resize(width, height);
        // At the top of its slow blink.
        const engine::Image& prompt = *engine::Scene::Find("startGame")->Require<engine::Image>();
        ASSERT_TRUE(Game().WaitFor([&] { return prompt.Opacity() > 0.95f; }, 5));
        EXPECT_GE(ContrastOf("startGame"), kReadable);
    }
}

// The shop says once, readably, that its cash prices are waived, on the pages that show one and there alone.
TEST_F(ContrastTest, TheWaivedCashPricesAreSaidReadablyWhereACashPriceShows) {
    EnterMenu();
    TapAndWait("Imagefuc5");
    TapAndWait("Icon4");
    const engine::Node* note = engine::Scene::Find("ShopCanvas(Clone)/FreeNote");
    ASSERT_NE(note, nullptr);
    for (const auto& [width, height] : kWindows) {
        SCOPED_TRACE(width);
        Resize(width, height);
        for (const char* tab : {"Icon1", "Icon2", "Icon4"}) {
            SCOPED_TRACE(tab);
            TapAndWait(tab);
            ASSERT_TRUE(note->IsActive());
            EXPECT_GE(ContrastOf("ShopCanvas(Clone)/FreeNote"), kReadable);
        }
        TapAndWait("Icon3");
        EXPECT_FALSE(note->IsActive()) << "no gun is sold for cash";
    }
    Resize(1280, 720);
}

// So do the two upgrade screens, which sell the gear's pieces and a gun's parts to the top for cash: each says it once,
// beside both of its cash buttons, and readably.
TEST_F(ContrastTest, TheWaivedCashPricesAreSaidOnceAndReadablyOnEachUpgradeScreen) {
    EnterMenu();
    const auto notes = [] {
        std::vector<engine::Node*> shown;
        engine::Scene::VisitActive([&](engine::Node& node) {
            if (node.Name() == "FreeNote") shown.push_back(&node);
            return true;
        });
        return shown;
    };
    const struct {
        std::vector<const char*> open, back;
    } kScreens[] = {{{"Imagefuc2", "equip_1"}, {"BackBtn"}}, {{"Imagefuc1", "upgradeButton"}, {"BackBtn", "BackBtn"}}};
    for (const auto& screen : kScreens) {
        SCOPED_TRACE(screen.open[0]);
        for (const char* control : screen.open) TapAndWait(control);
        for (const auto& [width, height] : kWindows) {
            SCOPED_TRACE(width);
            Resize(width, height);
            const std::vector<engine::Node*> shown = notes();
            ASSERT_EQ(shown.size(), 1u);
            const Box note = *engine::Ui::ScreenBox(*shown.front());
            EXPECT_TRUE((Box{engine::Vec2(0), engine::Screen::Size()}.Encloses(note)));
            EXPECT_GE(ContrastOf(shown.front()->Path()), kReadable);
        }
        Resize(1280, 720);
        for (const char* control : screen.back) TapAndWait(control);
    }
}

}  // namespace
