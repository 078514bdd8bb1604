// The two upgrade screens as the player sees them, in the picture that reaches the screen, at each shape of window:
// what the next level gains is drawn as a gain and what it leaves alone is not.

#include <algorithm>
#include <cmath>
#include <vector>

#include "MenuTest.h"
#include "engine/platform/Input.h"
#include "engine/ui/Ui.h"
#include "game/menu/WeaponDataManager.h"

namespace {

using engine::Box;

constexpr std::pair<int, int> kWindows[] = {{1280, 720}, {1024, 768}, {2560, 1080}};

class UpgradeScreensTest : public MenuTest {
protected:
    static void Resize(int width, int height) {
        engine::Screen::SetSize(width, height);
        engine::Ui::UpdateLayout();
    }

    static Box BoxOf(std::string_view path) { return *engine::Ui::ScreenBox(*engine::Scene::Find(path)); }

    /// The colour of what is drawn light in the box over the kit's dark ground: the mean of the fiftieth of its pixels
    /// that are lightest, as little as one digit covers. Letters' dark outlines and the ground leave it alone.
    static glm::vec3 StrokeColour(const engine::Picture& picture, const Box& box) {
        std::vector<glm::u8vec4> pixels;
        for (int y = std::max(0, int(box.min.y)); y < std::min(picture.size.y, int(box.max.y)); ++y) {
            for (int x = std::max(0, int(box.min.x)); x < std::min(picture.size.x, int(box.max.x)); ++x) {
                pixels.push_back(picture.At(x, picture.size.y - 1 - y));
            }
        }
        std::ranges::sort(pixels, {}, [](glm::u8vec4 pixel) { return -Luminance(pixel); });
        glm::vec3 sum(0);
        const std::size_t strokes = std::max<std::size_t>(pixels.size() / 50, 4);
        for (std::size_t n = 0; n < strokes; ++n) sum += glm::vec3(pixels[n]);
        return sum / float(strokes);
    }

    /// Green well above red and blue, as the gain colour #6BD16B is; the off-white and the greys are not.
    static bool IsGreen(glm::vec3 colour) { return colour.g - std::max(colour.r, colour.b) > 48; }
};

// The barrel's second level raises power but not the part's own damage, which the tables raise only every few levels:
// "Damage 1 » 1" is true, and must not look like a gain.
TEST_F(UpgradeScreensTest, APartsRowThatGainsNothingIsNotDrawnAsAGain) {
    EnterMenu();
    TapAndWait("Imagefuc1");
    TapAndWait("upgradeButton");
    TapAndWait("partInfo/buttonGrid/upgradeButton");
    game::WeaponDataManager& guns = game::WeaponDataManager::instance();
    ASSERT_EQ(guns.m_curPartData.m_level, 2);
    ASSERT_EQ(guns.m_curPartData.m_attack, guns.m_nextPartData.m_attack);
    ASSERT_NE(guns.m_curPartData.m_combat, guns.m_nextPartData.m_combat);
    const struct {
        const char* row;
        bool gains;
    } kRows[] = {{"level", true}, {"fire", true}, {"damage", false}};
    for (const auto& [width, height] : kWindows) {
        SCOPED_TRACE(width);
        Resize(width, height);
        Game().Step();
        const engine::Picture picture = ScreenPicture();
        for (const auto& [row, gains] : kRows) {
            SCOPED_TRACE(row);
            const std::string path = std::string("partInfo/") + row;
            EXPECT_EQ(IsGreen(StrokeColour(picture, BoxOf(path + "/nextText"))), gains);
            EXPECT_EQ(IsGreen(StrokeColour(picture, BoxOf("partInfo/arrow/" + std::string(row)))), gains);
            EXPECT_FALSE(IsGreen(StrokeColour(picture, BoxOf(path + "/curText"))));
        }
    }
    Resize(1280, 720);
}

}  // namespace
