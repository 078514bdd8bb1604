// Words that a player must read stand out from what is drawn behind them, in the picture as it reaches the screen,
// at each shape of window.

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>

#include "MenuTest.h"
#include "engine/Application.h"
#include "engine/platform/Input.h"
#include "engine/render/images/Picture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "engine/ui/controls/Button.h"
#include "game/battle/damage/BattleUtil.h"
#include "game/battle/damage/DamageInfo.h"
#include "game/core/EventName.h"
#include "game/core/Layers.h"
#include "game/economy/platform/SdkManager.h"
#include "game/player/role/PlayerData.h"
#include "support/WindowSizes.h"

namespace {

using engine::Box;

class ContrastTest : public MenuTest {
protected:
    /// The contrast ratio between the words in the node's box and the ground around them: the middle of the ground's
    /// lightness against the middle of the strokes' (the sixth of the pixels that stand out most), so that letters too
    /// thin or too small to carry their colour count as faint.
    double ContrastOf(std::string_view path) {
        const Box box = *engine::Ui::ScreenBox(*engine::Scene::Find(path));
        const engine::Picture picture = ScreenPicture();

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

    /// Whether a price in cash is on the screen: by the cash sign beside a figure, or written out.
    static bool ShowsCashPrice() {
        bool shows = false;
        engine::Scene::VisitActive([&](engine::Node& node) {
            const auto* image = node.Get<engine::Image>();
            const auto* text = node.Get<engine::Text>();
            if (image && image->IsEnabled() && image->GetSprite() && image->GetSprite()->Path() == "currency/cash")
                shows = true;
            if (text && text->IsEnabled() && std::regex_search(text->GetText(), std::regex(R"(\$[0-9])"))) shows = true;
            return !shows;
        });
        return shows;
    }

    /// The plates that say that cash prices are waived, wherever they show.
    static std::vector<engine::Node*> FreeNotes() {
        std::vector<engine::Node*> shown;
        engine::Scene::VisitActive([&](engine::Node& node) {
            const auto* text = node.Get<engine::Text>();
            if (text && text->IsEnabled() && text->GetText() == "Cash prices are waived: nothing is ever charged.")
                shown.push_back(node.Parent());
            return true;
        });
        return shown;
    }

    /// Loads a story level and lets the hero fall, up to the offer of a revival.
    void FallInBattle() {
        playtest::EnterBattle(Game(), 2);
        ASSERT_TRUE(Game().WaitFor([&] { return Game().Reachable("pauseButton") != nullptr; }, 30));
        game::PlayerData& role = *engine::EventBus::Ask(game::EventName::GETPLAYERDATA);
        const auto blast =
            std::make_shared<game::DamageInfo>(nullptr, game::DamageType::EnemyExplosion, role.GetNode(), 1e6f);
        game::BattleUtil::Instance().AttackMulti(blast, 1, game::Layers::Mask::Players, nullptr);
        Game().UntilShown("ButtonGiveUp");
        Game().Wait(kSlideSeconds);
    }

    void GiveUp() {
        Game().Tap("ButtonGiveUp");
        Game().UntilShown("resultFailImage");
        Game().Wait(0.5f);
        Game().Tap("resultFailImage/exit");
        Game().UntilScene("MenuScene");
        Game().Wait(kSlideSeconds);
    }

    static void Resize(int width, int height) {
        engine::Screen::SetSize(width, height);
        engine::Ui::UpdateLayout();
    }
};

constexpr double kReadable = 4.5;

TEST_F(ContrastTest, TheTitlesPromptStandsOutFromTheSceneBehindIt) {
    Game().UntilScene("TitleScene");
    for (const auto& [width, height] : kWindowSizes) {
        SCOPED_TRACE(width);
        Resize(width, height);
        // At the top of its slow blink.
        const engine::Image& prompt = *engine::Scene::Find("startGame")->Require<engine::Image>();
        ASSERT_TRUE(Game().WaitFor([&] { return prompt.Opacity() > 0.95f; }, 5));
        EXPECT_GE(ContrastOf("startGame"), kReadable);
    }
}

// Every screen and pop-up that shows a price in cash says once, readably and clear of its controls, that cash prices
// are waived, and only while the build charges nothing; a screen without a cash price says nothing of it.
TEST_F(ContrastTest, TheWaivedCashPricesAreSaidOnceAndReadablyWhereverACashPriceShows) {
    EnterMenu();
    using Step = std::function<void()>;
    const auto taps = [this](std::vector<const char*> controls) -> Step {
        return [this, controls] {
            for (const char* control : controls) TapAndWait(control);
        };
    };
    // Each screen that shows a cash price names the template that draws it (null for none).
    const struct {
        const char* name;
        Step open, close;
        const char* cashDrawnBy;
    } kScreens[] = {
        {"shop: gold", taps({"Imagefuc5", "Icon1"}), taps({"BackBtn"}), "shop/cell"},
        {"shop: diamonds", taps({"Imagefuc5", "Icon2"}), taps({"BackBtn"}), "shop/cell"},
        {"shop: packs", taps({"Imagefuc5", "Icon4"}), taps({"BackBtn"}), "shop/cell"},
        {"shop: guns", taps({"Imagefuc5", "Icon3"}), taps({"BackBtn"}), nullptr},
        {"gear", taps({"Imagefuc2", "equip_1"}), taps({"BackBtn"}), "menu/upgrade/pack_button"},
        {"gun parts", taps({"Imagefuc1", "upgradeButton"}), taps({"BackBtn", "BackBtn"}), "menu/upgrade/pack_button"},
        {"gun", taps({"Imagefuc1"}), taps({"BackBtn"}), nullptr},
        {"gift packs", taps({"PresentCenter", "GiftToggle"}), taps({"CloseButton"}), "live/activity/gifts"},
        {"pass offer", taps({"PresentVip"}), taps({"CloseButton"}), "common/PresentModel"},
        {"gift offer", taps({"CheapGift"}), taps({"CloseButton"}), "common/PresentModel"},
        {"energy", taps({"PanelTop/Energy"}), taps({"CancelButton"}), nullptr},
        {"revival", [this] { FallInBattle(); }, [this] { GiveUp(); }, "common/ReBornPresent"},
    };
    // A template that draws the cash sign or writes a dollar price belongs to a screen of the sweep.
    const std::filesystem::path templates = engine::DefaultAssetFolder() + "/templates";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(templates)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream file(entry.path());
        const std::string text{std::istreambuf_iterator<char>(file), {}};
        if (text.find("currency/cash") == std::string::npos && text.find("$$") == std::string::npos) continue;
        const std::string name = entry.path().lexically_relative(templates).replace_extension().string();
        EXPECT_TRUE(std::ranges::any_of(
            kScreens, [&](const auto& screen) { return screen.cashDrawnBy && screen.cashDrawnBy == name; }))
            << name << " shows a cash price on no screen of this sweep";
    }

    game::SdkManager& payments = game::SdkManager::GetInstance();
    const std::shared_ptr<void> restore(nullptr, [&, build = payments.m_type](void*) { payments.m_type = build; });
    for (const auto& screen : kScreens) {
        SCOPED_TRACE(screen.name);
        for (const bool isFree : {true, false}) {
            SCOPED_TRACE(isFree ? "free" : "paid");
            payments.m_type = isFree ? game::SdkManager::EN_SdkType::e_free : game::SdkManager::EN_SdkType::e_jiDi;
            screen.open();
            ASSERT_EQ(ShowsCashPrice(), screen.cashDrawnBy != nullptr);
            const std::vector<engine::Node*> notes = FreeNotes();
            if (!isFree || !screen.cashDrawnBy) {
                EXPECT_EQ(notes.size(), 0u);
            } else {
                for (const auto& [width, height] : kWindowSizes) {
                    SCOPED_TRACE(width);
                    Resize(width, height);
                    ASSERT_EQ(FreeNotes().size(), 1u);
                    const Box note = *engine::Ui::ScreenBox(*notes.front());
                    EXPECT_TRUE((Box{engine::Vec2(0), engine::Screen::Size()}.Encloses(note)));
                    for (const engine::Button* button : engine::Scene::FindComponents<engine::Button>()) {
                        if (button->GetNode()->Root() != notes.front()->Root()) continue;
                        const std::optional<Box> box = engine::Ui::ScreenBox(*button->GetNode());
                        EXPECT_FALSE(box && box->Overlaps(note)) << button->GetNode()->Path();
                    }
                    // Nor does it crowd the screen's other words: none comes nearer than a few units.
                    const Box room = note.Grown(16 * engine::Canvas::PixelsPerUnit());
                    engine::Scene::VisitActive([&](engine::Node& node) {
                        const auto* text = node.Get<engine::Text>();
                        if (!text || !text->IsEnabled() || text->GetText().empty() ||
                            node.Root() != notes.front()->Root() || node.IsUnder(notes.front()))
                            return true;
                        const std::optional<Box> box = engine::Ui::ScreenBox(node);
                        EXPECT_FALSE(box && text->InkBox(*box).Overlaps(room)) << node.Path() << " crowds the note";
                        return true;
                    });
                    EXPECT_GE(ContrastOf(notes.front()->Path()), kReadable);
                }
                Resize(1280, 720);
            }
            screen.close();
        }
    }
}

}  // namespace
