// The two upgrade screens as the player sees them, in the picture that reaches the screen, at each shape of window:
// what the next level gains is drawn as a gain and what it leaves alone is not; the equipment screen shows the whole
// hero and each piece once as a slot.

#include <algorithm>
#include <cmath>
#include <vector>

#include "MenuTest.h"
#include "engine/platform/Input.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/world/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Ui.h"
#include "game/menu/WeaponDataManager.h"
#include "support/WindowSizes.h"

namespace {

using engine::Box;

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
    for (const auto& [width, height] : kWindowSizes) {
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

// The hero in his close-up stands whole between the top bar and the window's foot; the chosen piece's large picture
// lies on the board of its figures, where it reads as that board's picture, and the only framed pictures of pieces
// beside the hero are the five slots.
TEST_F(UpgradeScreensTest, TheEquipmentScreenShowsTheWholeHeroAndEachPieceOnceAsASlot) {
    EnterMenu();
    TapAndWait("Imagefuc2");
    Game().Wait(1);  // The hero's glide into the close-up and his turn.
    const engine::Node& hero = *engine::Scene::Find("UIPlayer");
    const engine::Node* cameraNode = &hero;
    while (!cameraNode->Get<engine::Camera>()) cameraNode = cameraNode->Parent();
    const engine::Camera& camera = *cameraNode->Get<engine::Camera>();
    for (const auto& [width, height] : kWindowSizes) {
        SCOPED_TRACE(width);
        Resize(width, height);
        Game().Step();
        std::optional<Box> figure;
        for (engine::MeshRenderer* renderer : hero.GetAllInChildren<engine::MeshRenderer>()) {
            if (!renderer->IsSkinned()) continue;  // The gun in his hands may reach out of the frame's side.
            if (const std::optional<Box> box = renderer->ScreenBox(camera))
                figure = figure ? Box{glm::min(figure->min, box->min), glm::max(figure->max, box->max)} : *box;
        }
        ASSERT_TRUE(figure);
        EXPECT_GE(figure->min.y, 0) << "his feet are cut";
        EXPECT_LE(figure->max.y, BoxOf("PanelTop").min.y) << "his head is under the top bar";

        const Box big = BoxOf("equipBg/equip_big");
        EXPECT_TRUE(BoxOf("equipBg/board").Encloses(big));
        int framed = 0;
        for (const engine::Image* image : engine::Scene::Find("equipBg")->GetAllInChildren<engine::Image>()) {
            const auto sprite = image->GetSprite();
            if (sprite && sprite->Path() == "ui/panel_light" && image->GetNode()->IsActive() &&
                !image->GetNode()->IsUnder(engine::Scene::Find("equipBg/board")))
                ++framed;
        }
        EXPECT_EQ(framed, 5) << "framed pieces beside the board";
    }
    Resize(1280, 720);
}

}  // namespace
