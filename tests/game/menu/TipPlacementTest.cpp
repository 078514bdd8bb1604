// Where a tutorial tip goes: among the boxes on a screen of 1280 by 720 pixels, and at every step of the tutorial in
// windows of three shapes.

#include <fmt/format.h>

#include <map>
#include <set>

#include "engine/animation/Animator.h"
#include "engine/animation/Model.h"
#include "engine/base/Time.h"
#include "engine/platform/Input.h"
#include "engine/render/camera/Camera.h"
#include "engine/render/images/Picture.h"
#include "engine/render/images/Sprite.h"
#include "engine/render/world/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/services/EventBus.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasLayers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "game/core/EventName.h"
#include "game/data/Tables.h"
#include "game/menu/tutorial/GuideEffectManager.h"
#include "game/menu/tutorial/GuideManager.h"
#include "game/menu/tutorial/TipPlacement.h"
#include "game/player/role/PlayerData.h"
#include "playtest/bot/TutorialFollower.h"
#include "support/GameTest.h"
#include "support/WindowSizes.h"

namespace {

using engine::Box;
using engine::Vec2;
using game::TipSurroundings;

constexpr Vec2 kTip{200, 60};
constexpr Vec2 kWanted{640, 360};

struct Crowd {
    const char* name;
    std::vector<Box> words, pictures, controls, panels, models;
    /// Where the tip's middle must end up, give or take a few pixels, or nowhere in particular.
    std::optional<Vec2> at;
    /// What it points at, and how far from it it stands beside it.
    std::optional<Box> target;
    std::optional<float> reach;
    std::vector<Box> shown;
};

class TipPlacementTest : public GameTest, public testing::WithParamInterface<Crowd> {
protected:
    TipPlacementTest() { options.scene = "TitleScene"; }
};

const Box kWholeScreen{{0, 0}, {1280, 720}};
/// The ring round a button at the right of the screen, which a tip keeps clear of as it does a word.
const Box kRing{{1072, 312}, {1288, 388}};

TEST_P(TipPlacementTest, ClearsEveryWordAndCoversTheLeastItMust) {
    Game();
    const Crowd& crowd = GetParam();
    const TipSurroundings around{.screen = kWholeScreen,
                                 .words = crowd.words,
                                 .pictures = crowd.pictures,
                                 .controls = crowd.controls,
                                 .panels = crowd.panels,
                                 .windowsOntoModels = crowd.models,
                                 .shownModels = crowd.shown,
                                 .target = crowd.target,
                                 .reach = crowd.reach};
    const Box tip = around.Place(kTip, kWanted);

    EXPECT_FALSE(around.IsCovering(tip));
    EXPECT_NEAR(tip.Size().x, kTip.x, 0.01f);
    if (crowd.at) {
        EXPECT_LT(glm::distance(tip.Center(), *crowd.at), 12) << tip.Center().x << "," << tip.Center().y;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Crowds, TipPlacementTest,
    testing::Values(
        Crowd{.name = "a clear place stays", .at = kWanted},
        Crowd{.name = "a word there moves it off, no further than it must",
              .words = {{{600, 300}, {680, 420}}},
              .at = Vec2(640, 300 - 8 - 30)},
        Crowd{.name = "on a panel rather than a picture",
              .words = {{{0, 0}, {1280, 300}}, {{0, 420}, {1280, 720}}},
              .pictures = {{{0, 300}, {640, 420}}},
              .panels = {{{640, 300}, {1280, 420}}},
              .at = Vec2(740, 360)},
        Crowd{.name = "on a picture rather than a button",
              .words = {{{0, 0}, {1280, 300}}, {{0, 420}, {1280, 720}}},
              .pictures = {{{0, 300}, {640, 420}}},
              .controls = {{{640, 300}, {1280, 420}}},
              .at = Vec2(540, 360)},
        Crowd{.name = "wholly on a card or wholly off it, not across its edge",
              .words = {{{0, 0}, {1280, 280}}, {{0, 480}, {1280, 720}}},
              .panels = {{{0, 280}, {1280, 480}}, {{0, 280}, {1280, 360}}},
              .at = Vec2(640, 390)},
        Crowd{.name = "a strip just as tall as the tip, off the grid, is found",
              .words = {{{0, 0}, {1280, 303}}, {{0, 379}, {1280, 720}}},
              .at = Vec2(640, 341)},
        Crowd{.name = "across an edge rather than on a picture",
              .words = {{{0, 0}, {1280, 300}}, {{0, 420}, {1280, 720}}},
              .pictures = {{{0, 300}, {740, 420}}},
              .panels = {{{740, 300}, {1280, 420}}},
              .at = Vec2(840, 360)},
        Crowd{.name = "over little of a figure, not its chest",
              .words = {{{0, 0}, {440, 720}}, {{840, 0}, {1280, 720}}},
              .controls = {{{440, 608}, {840, 720}}},
              .models = {{{540, 0}, {740, 600}}},
              .at = Vec2(440 + 8 + 100, 600 - 600 * 0.45f - 30)},
        Crowd{.name = "kept inside the screen", .words = {{{8, 8}, {1272, 640}}}, .at = Vec2(640, 720 - 8 - 30)},
        // The button at the right, and the left of the screen clear: a tip
        // covers a picture beside the button rather than stand far off, but not a
        // control nor the gun that is shown.
        Crowd{.name = "beside its target over a picture rather than clear far off",
              .words = {{{0, 0}, {1280, 200}}, {{0, 520}, {1280, 720}}, kRing},
              .pictures = {{{640, 200}, {1280, 520}}},
              .at = Vec2(1080 - 8 - 8 - 100, 360),
              .target = Box{{1080, 320}, {1280, 380}},
              .reach = 90},
        // Nothing beside the button is clear of words but a picture a little
        // farther off: it stands there rather than clear at the far left.
        Crowd{.name = "nearer over a picture rather than clear far off",
              .words = {{{0, 0}, {1280, 200}}, {{0, 520}, {1280, 720}}, kRing, {{880, 200}, {1072, 520}}},
              .pictures = {{{560, 200}, {880, 520}}},
              .at = Vec2(880 - 8 - 100, 360),
              .target = Box{{1080, 320}, {1280, 380}},
              .reach = 90},
        Crowd{.name = "never over a control beside its target",
              .words = {{{0, 0}, {1280, 200}}, {{0, 520}, {1280, 720}}, kRing},
              .controls = {{{640, 200}, {1280, 520}}},
              .at = Vec2(640 - 8 - 100, 360),
              .target = Box{{1080, 320}, {1280, 380}},
              .reach = 90},
        Crowd{.name = "never over the gun that is shown beside its target",
              .words = {{{0, 0}, {1280, 200}}, {{0, 520}, {1280, 720}}, kRing},
              .at = Vec2(640 - 100, 360),
              .target = Box{{1080, 320}, {1280, 380}},
              .reach = 90,
              .shown = {{{640, 200}, {1280, 520}}}}),
    [](const testing::TestParamInfo<Crowd>& info) {
        std::string name = info.param.name;
        std::ranges::replace_if(
            name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
        return name;
    });

/// A screen of its own over the title.
class TipLookTest : public GameTest {
protected:
    TipLookTest() { options.scene = "TitleScene"; }

    /// What a tip sees of `screen`, and the box of each of its nodes on the screen.
    TipSurroundings LookAt(const char* screen) {
        Game().UntilScene("TitleScene");
        m_shown = engine::Instantiate(engine::Template::FromJson("shown", engine::Value::Parse(screen)));
        Game().Step();
        m_overlay = engine::Instantiate(engine::Template::FromJson("none", engine::Value::Parse("{}")));
        return TipSurroundings::Look(*m_overlay);
    }
    Box BoxOf(std::string_view path) const {
        const engine::Node* node = m_shown->FindDescendant(path);
        EXPECT_TRUE(node) << path;
        const std::optional<Box> box = node ? engine::Ui::ScreenBox(*node) : std::nullopt;
        EXPECT_TRUE(box) << path;
        return box.value_or(Box{});
    }
    static std::ptrdiff_t Within(const std::vector<Box>& boxes, const Box& area) {
        return std::ranges::count_if(boxes, [&](const Box& box) { return area.Encloses(box); });
    }

    void TearDown() override {
        if (m_shown) m_shown->DestroyNow();
        if (m_overlay) m_overlay->DestroyNow();
        GameTest::TearDown();
    }

private:
    engine::Node* m_shown = nullptr;
    engine::Node* m_overlay = nullptr;
};

// A card, a board over it and a glass over that.
TEST_F(TipLookTest, WhatAnOpaqueBoardHidesIsNotOnTheScreen) {
    const TipSurroundings around =
        LookAt(R"({"layer": "UI", "Rect": {"anchor": "stretch"}, "Canvas": {"order": 90}, "children": [
        {"name": "card", "Rect": {"at": [-300, 0], "size": [200, 200]}, "Image": {"sprite": "ui/panel_light"},
         "children": [{"Rect": {"size": [160, 40]}, "Text": {"text": "UNDER"}},
                      {"Rect": {"at": [0, 60], "size": [48, 48]}, "Image": {"sprite": "items/grenade"}}]},
        {"name": "board", "Rect": {"at": [-300, 0], "size": [300, 300]}, "Image": {"sprite": "ui/panel"},
         "children": [{"Rect": {"at": [0, -100], "size": [160, 40]}, "Text": {"text": "ON"}}]},
        {"name": "glassy", "Rect": {"at": [300, 0], "size": [300, 300]}, "Image": {"sprite": "ui/panel", "color": "#FFFFFF80"},
         "children": [{"Rect": {"size": [160, 40]}, "Text": {"text": "BEHIND"}}]},
        {"name": "glass", "Rect": {"at": [300, 0], "size": [320, 320]}, "Image": {"sprite": "ui/panel", "color": "#FFFFFF80"}}
    ]})");
    const Box board = BoxOf("board");
    const Box glass = BoxOf("glass");
    EXPECT_EQ(Within(around.words, board), 1) << "ON shows; UNDER is hidden";
    EXPECT_EQ(Within(around.hiddenWords, board), 1);
    EXPECT_EQ(Within(around.pictures, board), 0) << "the grenade is hidden";
    EXPECT_EQ(Within(around.panels, board), 1) << "the board, not the card under it";
    EXPECT_EQ(Within(around.words, glass), 1) << "BEHIND shows through the glass";
    EXPECT_EQ(Within(around.panels, glass), 2);
}

// A shelf that scrolls: its mask shows one word whole, cuts one in half and hides one, with the picture beside it.
TEST_F(TipLookTest, WhatAMaskCutsAwayIsNotOnTheScreen) {
    const TipSurroundings around =
        LookAt(R"({"layer": "UI", "Rect": {"anchor": "stretch"}, "Canvas": {"order": 90}, "children": [
        {"name": "shelf", "Rect": {"size": [400, 100]}, "Mask": {}, "children": [
            {"name": "whole", "Rect": {"at": [-100, 0], "size": [160, 40]}, "Text": {"text": "WHOLE", "align": "left"}},
            {"name": "half", "Rect": {"at": [250, 0], "size": [160, 40]}, "Text": {"text": "HALF", "align": "left"}},
            {"name": "gone", "Rect": {"at": [500, 0], "size": [160, 40]}, "Text": {"text": "GONE"},
             "children": [{"name": "icon", "Rect": {"at": [0, 0], "size": [48, 48]}, "Image": {"sprite": "items/grenade"}}]}]}
    ]})");
    const Box shelf = BoxOf("shelf");
    const auto wordsMeeting = [&](const Box& area) {
        return std::ranges::count_if(around.words, [&](const Box& word) { return word.SharedArea(area) > 0; });
    };
    EXPECT_EQ(wordsMeeting(BoxOf("whole")), 1);
    EXPECT_EQ(wordsMeeting(BoxOf("gone")), 0) << "scrolled out of the shelf";
    EXPECT_EQ(Within(around.pictures, BoxOf("gone/icon").Grown(1)), 0);
    const Box half = BoxOf("half");
    EXPECT_EQ(wordsMeeting(half), 1);
    for (const Box& word : around.words) {
        if (word.SharedArea(half) > 0) {
            EXPECT_TRUE(shelf.Encloses(word)) << "only what the mask shows of HALF";
        }
    }
}

// A button and a tab that toggles: a tip keeps off both alike.
TEST_F(TipLookTest, EveryControlAFingerWorksIsAControl) {
    const TipSurroundings around =
        LookAt(R"({"layer": "UI", "Rect": {"anchor": "stretch"}, "Canvas": {"order": 90}, "children": [
        {"name": "button", "template": "kit/button", "with": {"text": "BUY"}, "Rect": {"at": [-400, 200]}},
        {"name": "tab", "template": "kit/tab", "with": {"text": "ASSAULT"}, "Rect": {"at": [0, 200]}}
    ]})");
    EXPECT_EQ(Within(around.controls, BoxOf("button").Grown(1)), 1);
    EXPECT_EQ(Within(around.controls, BoxOf("tab").Grown(1)), 1) << "a tab is touched as a button is";
}

// ---- Every step of the tutorial

/// What the player sees round a tip, read from the canvases as they are drawn: the ink of every word where no mask
/// cuts it away, and the boxes of the pictures, buttons, bars, boards and cards within the window, of the hero's
/// figure and of the see-through surfaces over a model he does not stand in; but not what a bar, board or card drawn
/// later covers wholly, nor a word that shows only where the same word is drawn again over it.
struct Seen {
    std::vector<Box> words, pictures, controls, panels, models;
};

/// Window pixels of room that a tip keeps from a word, a control and the edge of the window.
float Gap() {
    return 8 * engine::Canvas::PixelsPerUnit();
}

/// The hero is looked at in battle at every frame while a tip shows, and a tip may lie on him for so many frames once
/// he has come under it: it sees him as the frame before was drawn, and moves in the frame after.
constexpr int kGivesWayWithinFrames = 2;

/// Where a figure stands in the window as `camera` draws it, a box for each of its meshes (the body, the gun it holds)
/// by its vertices as they are posed now.
std::vector<Box> FigureOnScreen(const engine::Node& hero, const engine::Camera* camera) {
    std::vector<Box> figure;
    std::vector<engine::Mat4> bones;
    for (engine::MeshRenderer* renderer : hero.GetAllInChildren<engine::MeshRenderer>()) {
        const engine::Mesh* mesh = renderer->GetMesh();
        if (!mesh || !renderer->IsEnabled() || !renderer->GetNode()->IsActive() ||
            !camera->Sees(renderer->GetNode()->Layer()))
            continue;
        renderer->PoseBones(bones);
        const engine::Mat4 rigid = renderer->GetNode()->WorldMatrix();
        std::optional<Box> part;
        for (std::size_t i = 0; i < mesh->positions.size(); ++i) {
            const glm::vec4 rest(mesh->positions[i], 1);
            glm::vec4 world = rigid * rest;
            if (renderer->IsSkinned() && !bones.empty()) {
                world = glm::vec4(0);
                for (int k = 0; k < 4; ++k) world += mesh->weights[i][k] * (bones[mesh->joints[i][k]] * rest);
            }
            const engine::Vec3 at = camera->WorldToScreen(engine::Vec3(world));
            if (at.z <= 0) continue;
            part = part ? Box{glm::min(part->min, Vec2(at)), glm::max(part->max, Vec2(at))} : Box{at, at};
        }
        if (part) figure.push_back(*part);
    }
    return figure;
}

/// Where the hero stands in the window on a menu, a box for each of his meshes, and the place of his camera among the
/// cameras in the order in which they draw; nothing where no camera of his draws him.
std::optional<std::pair<std::vector<Box>, std::ptrdiff_t>> HeroOnScreen() {
    const engine::Node* hero = engine::Scene::Find("UIPlayer");
    const engine::Node* cameraNode = engine::Scene::Find("PlayerCamera");
    const engine::Camera* camera = cameraNode ? cameraNode->Get<engine::Camera>() : nullptr;
    if (!hero || !hero->IsActive() || !camera || !camera->IsEnabled() || !cameraNode->IsActive()) return std::nullopt;
    const std::vector<Box> figure = FigureOnScreen(*hero, camera);
    if (figure.empty()) return std::nullopt;
    const std::vector<engine::Camera*> cameras = engine::Camera::Stack();
    return std::pair{figure, std::ranges::find(cameras, camera) - cameras.begin()};
}

/// Where the gun on its turntable shows in the window as it turns about the upright of its holder, by its vertices at
/// every twelfth of a turn; nothing where no gun is shown.
std::optional<Box> GunOnScreen() {
    const engine::Node* turntable = engine::EventBus::Ask(game::EventName::GET_UI_WEAPON);
    if (!turntable || !turntable->IsActive()) return std::nullopt;
    std::optional<Box> swept;
    for (const engine::MeshRenderer* renderer : turntable->GetAllInChildren<engine::MeshRenderer>()) {
        const engine::Mesh* mesh = renderer->GetMesh();
        const engine::Node& node = *renderer->GetNode();
        if (!mesh || !renderer->IsEnabled() || !node.IsActive()) continue;
        const engine::Camera* camera = nullptr;
        for (const engine::Camera* each : engine::Camera::Stack()) {
            if (each != engine::Camera::Main() && each->Sees(node.Layer())) camera = each;
        }
        if (!camera) continue;
        const engine::Vec3 pivot = turntable->Position();
        for (int twelfth = 0; twelfth < 12; ++twelfth) {
            const engine::Quat turn = glm::angleAxis(glm::radians(30.f * twelfth), turntable->Parent()->Up());
            for (const engine::Vec3& vertex : mesh->positions) {
                const engine::Vec3 world = engine::Vec3(node.WorldMatrix() * glm::vec4(vertex, 1));
                const engine::Vec3 at = camera->WorldToScreen(pivot + turn * (world - pivot));
                if (at.z <= 0) continue;
                swept = swept ? swept->Including(Vec2(at)) : Box{Vec2(at), Vec2(at)};
            }
        }
    }
    return swept;
}

/// In battle, the box round the hero's figure as the view shows him; nothing where he is out of it.
std::optional<Box> BattleHeroOnScreen() {
    const game::PlayerData* role = engine::EventBus::Ask(game::EventName::GETPLAYERDATA);
    if (!role || !role->GetNode()->IsActive() || !engine::Camera::Main()) return std::nullopt;
    std::optional<Box> whole;
    for (const Box& part : FigureOnScreen(*role->GetNode(), engine::Camera::Main()))
        whole = whole ? whole->Including(part.min).Including(part.max) : part;
    const Box screen{Vec2(0), engine::Screen::Size()};
    if (!whole || whole->Intersection(screen).Area() <= 0) return std::nullopt;
    return whole;
}

std::string Where(const Box& box) {
    return fmt::format("{:.0f},{:.0f} {:.0f},{:.0f}", box.min.x, box.min.y, box.max.x, box.max.y);
}

/// In battle, the hero's head and chest as the view shows him.
std::optional<Box> BattleHeroTopOnScreen() {
    if (engine::Scene::Name() == "MenuScene") return std::nullopt;
    std::optional<Box> top = BattleHeroOnScreen();
    if (top) top->min.y = top->max.y - top->Size().y * 0.45f;
    return top;
}

Seen Read(const engine::Node& overlay) {
    const Box screen{Vec2(0), engine::Screen::Size()};
    const std::vector<engine::Camera*> cameras = engine::Camera::Stack();
    // Each node is sorted by what it is for, as its components and its picture tell, not by its size: a surface that
    // draws nothing and that a finger drags or taps over the hero or a gun lies over a model; a sprite drawn whole with
    // nothing of its own drawn on it is a picture, and a sliced sprite, a plain colour or a sprite that holds words or
    // pictures of its own is a panel; whatever answers a press or a tap is a control, where it is drawn or holds what
    // is. What is drawn at all shows; only what lies over most of the window is a backdrop, neither panel nor control.
    const float backdrop = screen.Area() / 2;
    const auto onScreen = [&](const Box& box) { return box.Intersection(screen).Area() > 0; };
    // The nodes that hold a sprite or words of their own drawn on them.
    std::set<const engine::Node*> holding;
    for (const engine::CanvasLayer& layer : engine::CollectCanvasLayers(engine::CanvasUse::Drawing)) {
        for (const engine::CanvasItem& item : layer.items) {
            const engine::Image* image = item.node->Get<engine::Image>();
            const engine::Text* text = item.node->Get<engine::Text>();
            if (!(image && image->IsEnabled() && image->ShownSprite()) &&
                !(text && text->IsEnabled() && !text->GetText().empty()))
                continue;
            for (const engine::Node* up = item.node->Parent(); up && holding.insert(up).second; up = up->Parent()) {
            }
        }
    }
    const auto handles = [](const engine::Node& node, engine::PointerAction action) {
        return std::ranges::any_of(node.Components(), [&](const auto& component) {
            const auto* handler = dynamic_cast<const engine::PointerHandler*>(component.get());
            if (!component->IsEnabled() || !handler || !handler->Handles(action)) return false;
            switch (action) {
                case engine::PointerAction::Press:
                    return dynamic_cast<const engine::PressHandler*>(handler) != nullptr;
                case engine::PointerAction::Click:
                    return dynamic_cast<const engine::ClickHandler*>(handler) != nullptr;
                case engine::PointerAction::Drag:
                    return dynamic_cast<const engine::DragHandler*>(handler) && !node.Get<engine::ScrollView>() &&
                           !node.Get<engine::Slider>();
                default:
                    return false;
            }
        });
    };
    struct Drawn {
        Box box;
        int order;
        std::ptrdiff_t afterCamera = 0;  ///< The camera after which its canvas is drawn.
        const engine::Node* node = nullptr;
    };
    std::vector<Drawn> words, pictures, controls, panels, models, covers;
    std::vector<Drawn> clearControls;  ///< Controls whose own ground is clear, but for those over the hero.
    int order = 0;
    for (const engine::CanvasLayer& layer : engine::CollectCanvasLayers(engine::CanvasUse::Drawing)) {
        const auto camera = std::ranges::find_if(
            cameras, [&](const engine::Camera* each) { return each->GetNode() == layer.root->CameraNode(); });
        const std::ptrdiff_t afterCamera = layer.root->Mode() == engine::CanvasMode::Camera && camera != cameras.end()
                                               ? camera - cameras.begin()
                                               : std::ssize(cameras);
        for (const engine::CanvasItem& item : layer.items) {
            ++order;
            const engine::Node& node = *item.node;
            if (layer.root->Mode() == engine::CanvasMode::World || node.IsUnder(&overlay) || !item.box) continue;
            const engine::Text* text = node.Get<engine::Text>();
            if (text && text->IsEnabled() && text->GetText().find_first_not_of(" \t\n") != std::string::npos &&
                engine::ShownOpacity(item, *text) >= 0.1f) {
                const std::optional<Box> ink = engine::ShownPixels(layer, item, text->InkBox(*item.box));
                if (ink && onScreen(*ink)) words.push_back({*ink, order});
            }
            std::optional<Box> box = engine::ShownPixels(layer, item, *item.box);
            if (!box || !onScreen(*box)) continue;
            box = box->Intersection(screen);
            const bool isBackdrop = box->Area() >= backdrop;
            const bool dragged = handles(node, engine::PointerAction::Drag);
            const bool works =
                handles(node, engine::PointerAction::Press) || handles(node, engine::PointerAction::Click);
            bool seeThrough = false;
            if (const engine::Image* image = node.Get<engine::Image>(); image && image->IsEnabled()) {
                const float opacity = engine::ShownOpacity(item, *image);
                const engine::SpriteRef& sprite = image->ShownSprite();
                const bool drawnToFit = !sprite || sprite->Border() != engine::Vec4(0);
                // A finger that drags or taps where nothing is drawn works what shows through: the hero who turns, or
                // the gun; but a tab whose own ground is clear, away from them, is drawn by its name and icon.
                if (opacity <= 1 / 255.f && (dragged || works)) {
                    (dragged || !holding.contains(&node) ? models : clearControls).push_back({*box, order});
                    seeThrough = true;
                } else if (opacity > 1 / 255.f) {
                    const bool isPicture = !drawnToFit && !holding.contains(&node) && !isBackdrop;
                    if (!isPicture && opacity >= 254 / 255.f) covers.push_back({*box, order, afterCamera, &node});
                    if (isPicture) {
                        pictures.push_back({*box, order});
                    } else if (!isBackdrop) {
                        panels.push_back({*box, order});
                    }
                }
            }
            if (works && !dragged && !seeThrough && !isBackdrop) controls.push_back({*box, order, 0, &node});
        }
    }
    // What a control draws over itself, such as a card's frame, is its face, not a cover.
    const auto hidden = [&](const Drawn& drawn) {
        return std::ranges::any_of(covers, [&](const Drawn& cover) {
            return cover.order > drawn.order && cover.box.Contains(drawn.box.min) &&
                   cover.box.Contains(drawn.box.max) && !(drawn.node && cover.node->IsUnder(drawn.node));
        });
    };
    Seen seen;
    const auto keep = [&](const std::vector<Drawn>& all, std::vector<Box>& into) {
        for (const Drawn& drawn : all) {
            if (!hidden(drawn)) into.push_back(drawn.box);
        }
    };
    keep(words, seen.words);
    // A word drawn again in the same place, such as a tab's name over the tab that marks it chosen, shows.
    for (const Drawn& word : words) {
        const auto there = [&](const Box& shown) {
            return glm::distance(shown.min, word.box.min) < 1 && glm::distance(shown.max, word.box.max) < 1;
        };
        if (hidden(word) && std::ranges::any_of(seen.words, there)) seen.words.push_back(word.box);
    }
    // The hero shows where no opaque surface drawn after his camera lies wholly over him; a surface over a model
    // stands for one only where he does not stand in it, as over a gun on its turntable.
    const std::optional<std::pair<std::vector<Box>, std::ptrdiff_t>> hero = HeroOnScreen();
    const std::vector<Box> figure = hero ? hero->first : std::vector<Box>{};
    for (const Drawn& control : clearControls) {
        const bool heroStandsIn =
            std::ranges::any_of(figure, [&](const Box& part) { return part.Overlaps(control.box); });
        if (!heroStandsIn && control.box.Area() < backdrop) controls.push_back(control);
    }
    keep(pictures, seen.pictures);
    keep(controls, seen.controls);
    keep(panels, seen.panels);
    for (const Box& whole : figure) {
        const Box part = whole.Intersection(screen);
        const bool covered = std::ranges::any_of(covers, [&](const Drawn& cover) {
            return cover.afterCamera >= hero->second && cover.box.Contains(part.min) && cover.box.Contains(part.max);
        });
        if (part.Area() > 0 && !covered) seen.models.push_back(part);
    }
    for (const Drawn& model : models) {
        const bool heroStandsIn =
            std::ranges::any_of(figure, [&](const Box& part) { return part.Overlaps(model.box); });
        if (!heroStandsIn && !hidden(model)) seen.models.push_back(model.box);
    }
    return seen;
}

/// Where the hand's fingertip is in its picture, as shares of the picture from its bottom left: the middle of the
/// topmost row of the finger's ink.
Vec2 FingertipInPicture(const engine::Image& hand) {
    static std::map<std::string, Vec2> found;
    const engine::SpriteRef& sprite = hand.ShownSprite();
    if (const auto known = found.find(sprite->Path()); known != found.end()) return known->second;
    const engine::Picture picture = engine::Picture::Read(sprite->File());
    for (int y = 0; y < picture.size.y; ++y) {
        int first = -1, last = -1;
        for (int x = 0; x < picture.size.x; ++x) {
            if (picture.At(x, y).a < 128) continue;
            if (first < 0) first = x;
            last = x;
        }
        if (first < 0) continue;
        const Vec2 share{(first + last + 1) / 2.f / picture.size.x, 1 - (y + 0.5f) / picture.size.y};
        return found[sprite->Path()] = share;
    }
    return found[sprite->Path()] = Vec2(0.5f);
}

/// A touch there lands on the control: on it, on a part of it, or on the panel that a picture of it lies on.
bool TouchReaches(Vec2 pixel, const engine::Node& control) {
    const engine::Node* hit = engine::Ui::HitTest(pixel);
    return engine::Ui::Reaches(pixel, control) || (hit && control.IsUnder(hit));
}

/// Where the hand's fingertip touches the window when its gesture presses: at the end of a tap's stroke, and all
/// along a drag or a swipe, which press all the while.
std::vector<Vec2> TapPoints(const engine::Node& handImage) {
    const Vec2 share = FingertipInPicture(*handImage.Require<engine::Image>());
    const engine::Box picture = handImage.Require<engine::Rect>()->LocalBox();
    const engine::Vec3 tip(picture.min + share * picture.Size(), 0);
    const auto& animator = *handImage.Require<engine::Animator>();
    std::vector<engine::Vec3> keys = animator.StatePositionKeys();
    // A tap comes down from where it starts and goes back there: it presses at every other key.
    if (animator.IsInState("Tap") && !keys.empty()) {
        const engine::Vec3 lifted = keys.front();
        std::erase_if(keys, [&](const engine::Vec3& key) { return glm::distance(key, lifted) < 0.5f; });
    }
    if (keys.empty()) keys.push_back(handImage.LocalPosition());
    std::vector<Vec2> points;
    for (const engine::Vec3& key : keys) {
        const engine::Vec3 local = key + handImage.LocalRotation() * (handImage.LocalScale() * tip);
        const Vec2 point(handImage.Parent()->ToWorldPoint(local));
        if (std::ranges::none_of(points, [&](Vec2 other) { return glm::distance(other, point) < 0.5f; }))
            points.push_back(point);
    }
    return points;
}

/// Window pixels that a tap may stray from where the finger points and still land on its control: a finger is wider
/// than its tip's picture, and a player taps a little off it, towards the palm as often as not.
float TapSlack(const Box& control) {
    return std::max(6 * engine::Canvas::PixelsPerUnit(), 0.15f * std::min(control.Size().x, control.Size().y));
}

/// The taps round each point where the finger presses that would miss its control, described.
/// A round control, which the overlay rings rather than frames, is to the eye its round face alone: a fingertip in a
/// corner of its box points beside it, though a tap there lands.
std::string MissedTaps(const engine::Node& handImage, const engine::Node& control, bool round) {
    const Box box = engine::Ui::ScreenBox(control).value();
    const float slack = TapSlack(box);
    std::string missed;
    for (const Vec2 point : TapPoints(handImage)) {
        if (round && glm::length((point - box.Center()) / (box.Size() / 2.f - slack)) > 1.01f)
            missed += fmt::format(" {:.0f},{:.0f} (the fingertip, beside its round face)", point.x, point.y);
        // The fingertip itself, and taps as far off it as a player strays, every way round.
        for (const Vec2 toward : {Vec2(0), Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1), Vec2(1, 1), Vec2(-1, 1),
                                  Vec2(1, -1), Vec2(-1, -1)}) {
            const Vec2 at = toward == Vec2(0) ? point : point + glm::normalize(toward) * slack;
            if (!TouchReaches(at, control))
                missed += fmt::format(" {:.0f},{:.0f}{}", at.x, at.y, toward == Vec2(0) ? " (the fingertip)" : "");
        }
    }
    return missed.empty() ? missed
                          : fmt::format("{:.0f} pixels round the fingertip on {} at {}, taps miss at{}", slack,
                                        control.Name(), Where(box), missed);
}

/// One step that shows words, as the player sees it.
struct ShownStep {
    int step = 0;
    bool onMenu = false;
    bool small = false;  ///< A small board, which may take another shape; a large one has its one size.
    bool atHome = false;
    Box tip;
    std::optional<Box> target;
    std::vector<Box> targetWords;   ///< The boxes of the words of what it points at.
    std::optional<Box> gun;         ///< What the gun on its turntable sweeps, as the tip has stood a moment.
    std::optional<Box> battleHero;  ///< Where the hero stands in battle then.
    /// Where the hero stood in battle and the tip lay, at every frame for as long as the tip showed.
    std::vector<std::pair<Box, Box>> battleHeroLater;
    /// What the hand's finger and palm sweep through its tap, and the words on the screen then: as the step has
    /// stood a moment, and again a while later where it lasts so long.
    struct HandLook {
        std::vector<Box> ink;
        std::vector<Box> words;
        std::vector<Box> targetInk;  ///< Where the letters of what it points at are.
        std::vector<Box> controls;   ///< The buttons on the screen then.
    };
    std::vector<HandLook> handLooks;
    /// Its ring, the whole reach of its hand and its tap hint, as the tip was placed.
    std::vector<Box> overlayParts;
    Seen placed;    ///< The screen as the tip first showed.
    Seen settled;   ///< A moment later.
    int moves = 0;  ///< How often it moved once shown.
    bool showsHand = false;
    bool showsWords = false;  ///< Its board is up a moment after the step is.
    std::string words;
    float wordsWidth = 0;
    /// How tall its words are on the board, and without their last one.
    float wordsHeight = 0, withoutLastWord = 0;
};

/// Every step that shows a hand, with the taps near its fingertip that miss its control: as the step has stood a
/// moment, and again a while later where it lasts so long.
struct HandTaps {
    int step = 0;
    int frames = 0;
    std::string missed;  ///< The first frame's that misses.
    float missedAfter = 0;
};

/// What a player met of the tutorial's tips in one window: each step that shows words, taken as its tip shows and
/// again a moment later, and each that shows a hand.
struct Followed {
    std::vector<ShownStep> steps;
    std::vector<HandTaps> taps;

    /// The small tips shown on a menu, where no field moves under them.
    std::vector<const ShownStep*> SmallOnMenu() const {
        std::vector<const ShownStep*> found;
        for (const ShownStep& shown : steps) {
            if (shown.small && shown.onMenu) found.push_back(&shown);
        }
        return found;
    }
};

/// Follows the tutorial to its end, and takes down what every tip and hand showed on the way.
class Follower {
public:
    Followed Follow(playtest::Session& game) {
        std::set<int> presented;
        int step = 0;
        float shownAt = 0;
        std::optional<ShownStep> current;
        std::optional<Box> lastTip;
        std::map<int, int> moves;
        std::map<int, std::vector<std::pair<Box, Box>>> heroLater;
        std::optional<Box> heroTopBefore;
        playtest::FollowTutorial(game, [&] {
            if (std::exchange(step, playtest::PresentedStep()) != step) {
                shownAt = engine::Time::RealNow();
                lastTip.reset();
                current.reset();
            }
            if (step == 0) return false;
            presented.insert(step);
            const game::GuideEffectManager& overlay = *game::GuideManager::Instance().Overlay();
            LookAtTaps(overlay, step, shownAt);
            const engine::Node* tip = overlay.Tip();
            if (!tip) return false;
            if (tip->IsActive()) {
                const Box box = *engine::Ui::ScreenBox(*tip);
                // In battle it gives way to the hero who comes under it, which is no move of its own: the tip sees him
                // to a grid of 16 pixels, and keeps clear of where he goes in the next few frames at his pace.
                const std::optional<Box> heroTop = BattleHeroTopOnScreen();
                const float pace =
                    heroTop && heroTopBefore ? glm::distance(heroTop->Center(), heroTopBefore->Center()) : 0;
                const bool givesWay = heroTop && lastTip && lastTip->Grown(16 + 4 * pace).Overlaps(*heroTop);
                if (lastTip && glm::distance(box.min, lastTip->min) > 1 && !givesWay) ++moves[step];
                heroTopBefore = heroTop;
                if (!lastTip && !current) current = Placed(overlay, step);
                lastTip = box;
                // A hero who crouched as the tip showed may stand up under it later, or run under it.
                if (engine::Scene::Name() != "MenuScene") {
                    if (const std::optional<Box> hero = BattleHeroOnScreen()) heroLater[step].emplace_back(box, *hero);
                }
            }
            const auto done = std::ranges::find(m_followed.steps, step, &ShownStep::step);
            // Words that come under the hand later, such as those of a panel that fades in, count too.
            if (done != m_followed.steps.end() && engine::Time::RealNow() >= shownAt + 2 && done->handLooks.size() == 1)
                LookAtHand(overlay, *done);
            // A moment after the step shows, and after its tip does, which waits for the screen to stand still.
            const float since = engine::Time::RealNow() - shownAt;
            if (since < 0.8f || (!lastTip && since < 1.2f) || done != m_followed.steps.end()) return false;
            ShownStep settled = current.value_or(Placed(overlay, step));
            Settle(overlay, settled);
            m_followed.steps.push_back(std::move(settled));
            return false;
        });
        EXPECT_TRUE(playtest::IsTutorialOver());
        EXPECT_GT(presented.size(), 30u);
        for (ShownStep& shown : m_followed.steps) {
            shown.moves = moves[shown.step];
            shown.battleHeroLater = std::move(heroLater[shown.step]);
        }
        return std::move(m_followed);
    }

private:
    static ShownStep Placed(const game::GuideEffectManager& overlay, int step) {
        ShownStep shown{.step = step};
        const engine::Node& layer = *overlay.GetNode();
        shown.placed = Read(*overlay.GetNode()->Root());
        if (const engine::Node* target = overlay.Highlighted()) {
            shown.target = engine::Ui::ScreenBox(*target);
            for (const engine::Text* text : target->GetAllInChildren<engine::Text>()) {
                if (const std::optional<Box> box = engine::Ui::ScreenBox(*text->GetNode()))
                    shown.targetWords.push_back(*box);
            }
            shown.overlayParts.push_back(*engine::Ui::ScreenBox(*layer.Require("ring")));
        }
        const engine::Node& hand = *layer.Require("hand/handImage");
        if (hand.IsActive()) {
            Box reach = *engine::Ui::ScreenBox(hand);
            for (const engine::Vec3 key : hand.Require<engine::Animator>()->StatePositionKeys()) {
                const Box there = *engine::Ui::ScreenBox(hand, key);
                reach = {glm::min(reach.min, there.min), glm::max(reach.max, there.max)};
            }
            shown.overlayParts.push_back(reach);
        }
        const engine::Node& tapHint = *layer.Require("tapHint");
        if (tapHint.IsActive() || game::guide::Instance().getIntById(step, "conditions_finish") == 1)
            shown.overlayParts.push_back(*engine::Ui::ScreenBox(tapHint));
        return shown;
    }

    static void LookAtHand(const game::GuideEffectManager& overlay, ShownStep& shown) {
        const engine::Node& hand = *overlay.GetNode()->Require("hand/handImage");
        ShownStep::HandLook look;
        if (hand.IsActive()) {
            look.ink = overlay.HandInk();
            Seen seen = Read(*overlay.GetNode()->Root());
            look.words = std::move(seen.words);
            look.controls = std::move(seen.controls);
            if (const engine::Node* target = overlay.Highlighted()) {
                for (const engine::Text* text : target->GetAllInChildren<engine::Text>()) {
                    const std::optional<Box> box = engine::Ui::ScreenBox(*text->GetNode());
                    if (!box || !text->GetNode()->IsActive() ||
                        text->GetText().find_first_not_of(" \t\n") == std::string::npos)
                        continue;
                    const Box units{Vec2(0), text->GetNode()->Require<engine::Rect>()->Size()};
                    const Box ink = text->InkBox(units);
                    const Vec2 scale = box->Size() / units.Size();
                    look.targetInk.push_back({box->min + ink.min * scale, box->min + ink.max * scale});
                }
            }
        }
        shown.handLooks.push_back(std::move(look));
    }

    /// At every frame that shows the hand: as it first stands, once it has found its way, and while a panel slides.
    void LookAtTaps(const game::GuideEffectManager& overlay, int step, float shownAt) {
        const engine::Node& hand = *overlay.GetNode()->Require("hand/handImage");
        if (!hand.IsActive() || !overlay.Highlighted()) return;
        std::vector<HandTaps>& all = m_followed.taps;
        if (all.empty() || all.back().step != step) all.push_back({.step = step});
        HandTaps& taps = all.back();
        ++taps.frames;
        if (!taps.missed.empty()) return;
        const engine::Image& ring = *overlay.GetNode()->Require<engine::Image>("ring");
        // A drag strokes across the surface that its picture stands on.
        const bool round = ring.ShownSprite() && ring.ShownSprite()->Path() == "ui/guide_ring" &&
                           hand.Require<engine::Animator>()->IsInState("Tap");
        taps.missed = MissedTaps(hand, *overlay.Highlighted(), round);
        if (!taps.missed.empty()) taps.missedAfter = engine::Time::RealNow() - shownAt;
    }

    static void Settle(const game::GuideEffectManager& overlay, ShownStep& shown) {
        const engine::Node& tip = *overlay.Tip();
        shown.onMenu = engine::Scene::Name() == "MenuScene";
        shown.small = tip.Name().starts_with("normalSmallBoard");
        shown.atHome = overlay.IsTipAtHome();
        shown.showsHand = overlay.GetNode()->Require("hand")->IsActive();
        shown.tip = *engine::Ui::ScreenBox(tip);
        shown.settled = Read(*overlay.GetNode()->Root());
        shown.gun = GunOnScreen();
        shown.battleHero = BattleHeroOnScreen();
        if (const engine::Node* target = overlay.Highlighted()) shown.target = engine::Ui::ScreenBox(*target);
        LookAtHand(overlay, shown);
        if (tip.IsActive()) {
            const engine::Text& board = *tip.Require<engine::Text>("boardText");
            shown.showsWords = true;
            shown.words = board.GetText();
            shown.wordsWidth = engine::Ui::ScreenBox(*board.GetNode())->Size().x / engine::Canvas::PixelsPerUnit();
            shown.wordsHeight = board.PreferredSize(shown.wordsWidth).y;
            const std::size_t lastBreak = shown.words.find_last_of(' ');
            shown.withoutLastWord =
                lastBreak == std::string::npos
                    ? 0
                    : board.PreferredSize(std::string_view(shown.words).substr(0, lastBreak), shown.wordsWidth).y;
        }
    }

    Followed m_followed;
};

/// Whether a tip there would cover a word or a part of its overlay, or leave the window.
bool Covers(const ShownStep& shown, const Seen& seen, const Box& tip) {
    const Box screen{Vec2(0), engine::Screen::Size()};
    const auto near = [&](const Box& box) { return box.Grown(Gap()).Overlaps(tip); };
    return !screen.Grown(-Gap()).Encloses(tip) || std::ranges::any_of(seen.words, near) ||
           std::ranges::any_of(shown.overlayParts, near);
}

/// A place for a tip of its size within `reach` of its target that covers no word, control, picture or model, and
/// lies across the edge of no panel (or, without `edges`, may).
std::optional<Box> ClearPlaceNear(const ShownStep& shown, const Seen& seen, const Box& target, float reach,
                                  bool edges = true) {
    const Vec2 size = shown.tip.Size();
    const auto clear = [&](const Box& box) {
        const auto meets = [&](const std::vector<Box>& boxes) {
            return std::ranges::any_of(boxes, [&](const Box& other) { return box.Overlaps(other); });
        };
        const bool cutsAPanel = std::ranges::any_of(
            seen.panels, [&](const Box& panel) { return box.Overlaps(panel) && !panel.Encloses(box); });
        const Box spaced = box.Grown(Gap());
        const bool nearsAControl =
            std::ranges::any_of(seen.controls, [&](const Box& control) { return spaced.Overlaps(control); });
        // Room beside a model is room only a little way off it: the tip sees a breathing figure's box rounded out to
        // a grid of this many pixels, so that it stands still.
        constexpr float kModelGrid = 16;
        const Box rounded = box.Grown(kModelGrid);
        const bool nearsAModel =
            std::ranges::any_of(seen.models, [&](const Box& model) { return rounded.Overlaps(model); });
        return !Covers(shown, seen, box) && !nearsAControl && !meets(seen.pictures) && !nearsAModel &&
               !(edges && cutsAPanel);
    };
    for (float y = target.min.y - reach - size.y; y <= target.max.y + reach; y += 4) {
        for (float x = target.min.x - reach - size.x; x <= target.max.x + reach; x += 4) {
            const Box box{{x, y}, {x + size.x, y + size.y}};
            if (box.DistanceTo(target) <= reach && clear(box)) return box;
        }
    }
    return std::nullopt;
}

// ---- The rules that every tip and hand of the tutorial keeps

void EveryTipStandsWhollyInTheWindow(const Followed& followed) {
    const Box screen{Vec2(0), engine::Screen::Size()};
    for (const ShownStep& shown : followed.steps)
        EXPECT_TRUE(screen.Encloses(shown.tip)) << "step " << shown.step << " at " << Where(shown.tip);
}

void NoTipCoversItsTargetOrAWord(const Followed& followed) {
    for (const ShownStep& shown : followed.steps) {
        if (shown.target) {
            EXPECT_FALSE(shown.tip.Overlaps(*shown.target)) << "step " << shown.step << " covers its target";
        }
        for (const Box& word : shown.settled.words)
            EXPECT_FALSE(shown.tip.Overlaps(word)) << "step " << shown.step << " covers the word at " << Where(word);
    }
}

// A step that points at a control shows the hand on it, in battle as in the menus: the ring alone is easily missed.
void EveryStepThatPointsAtAControlShowsTheHand(const Followed& followed) {
    for (const ShownStep& shown : followed.steps) {
        if (shown.target) {
            EXPECT_TRUE(shown.showsHand) << "step " << shown.step << " points at " << Where(*shown.target)
                                         << " without a hand";
        }
    }
}

void NoHandCoversAWordButThoseOfWhatItPointsAt(const Followed& followed) {
    for (const ShownStep& shown : followed.steps) {
        if (!shown.target) continue;
        const Box ring = shown.target->Grown(10 * engine::Canvas::PixelsPerUnit());
        for (std::size_t when = 0; when < shown.handLooks.size(); ++when) {
            const ShownStep::HandLook& look = shown.handLooks[when];
            for (const Box& word : look.words) {
                const bool isOwn = ring.Encloses(word) || std::ranges::any_of(shown.targetWords, [&](const Box& own) {
                                       return own.Encloses(word);
                                   });
                const bool covered =
                    std::ranges::any_of(look.ink, [&](const Box& part) { return part.SharedArea(word) > 0; });
                EXPECT_TRUE(isOwn || !covered) << "step " << shown.step << "'s hand covers the word at " << Where(word)
                                               << (when == 0 ? "" : " later");
            }
        }
    }
}

// The tip names what to tap, and the hand must not hide it: it touches a button beside its label, a key beside its cap.
void NoHandHidesMuchOfTheWordsOfWhatItPointsAt(const Followed& followed) {
    for (const ShownStep& shown : followed.steps) {
        for (const ShownStep::HandLook& look : shown.handLooks) {
            for (const Box& word : look.targetInk) {
                // Its finger and palm overlap: the larger of the two is what is hidden at least.
                float hidden = 0;
                for (const Box& part : look.ink) hidden = std::max(hidden, part.SharedArea(word));
                EXPECT_LE(hidden, word.Area() / 4) << "step " << shown.step << "'s hand hides " << hidden / word.Area()
                                                   << " of its word at " << Where(word);
            }
        }
    }
}

// A player taps where the finger points, or a little off it: that lands on the control, in the menus and in battle.
void ATapWhereTheHandPointsLandsOnWhatItPointsAt(const Followed& followed) {
    EXPECT_GT(followed.taps.size(), 30u);
    for (const HandTaps& shown : followed.taps) {
        EXPECT_EQ(shown.missed, "") << "step " << shown.step << ", " << shown.missedAfter << " s after it showed, of "
                                    << shown.frames << " frames";
    }
}

// A hand over the fire button while it points at the crouch button beside it seems to point at both.
void NoHandLiesOverAnotherButton(const Followed& followed) {
    for (const ShownStep& shown : followed.steps) {
        for (const ShownStep::HandLook& look : shown.handLooks) {
            for (const Box& control : look.controls) {
                if (shown.target && (shown.target->Overlaps(control) || control.Encloses(*shown.target))) continue;
                float hidden = 0;
                for (const Box& part : look.ink) hidden = std::max(hidden, part.SharedArea(control));
                EXPECT_LE(hidden, control.Area() / 10)
                    << "step " << shown.step << "'s hand lies over " << hidden / control.Area() << " of the button at "
                    << Where(control);
            }
        }
    }
}

void NoBoardLeavesAWordAloneOnItsLastLine(const Followed& followed) {
    for (const ShownStep& shown : followed.steps) {
        if (!shown.showsWords || shown.words.find(' ') == std::string::npos) continue;
        EXPECT_LE(shown.wordsHeight, shown.withoutLastWord + 1)
            << "step " << shown.step << ": " << shown.words << " at " << shown.wordsWidth;
    }
}

void ASmallTipCoversNoControl(const Followed& followed) {
    for (const ShownStep& shown : followed.steps) {
        if (!shown.small) continue;
        for (const Box& control : shown.settled.controls)
            EXPECT_FALSE(shown.tip.Overlaps(control))
                << "step " << shown.step << " covers a control at " << Where(control);
    }
}

/// What a small tip on a menu covers only where the screen has no room for a board of its size that is clear of it all:
/// beside what it points at (see below), or anywhere where it points at nothing. That is judged by what was on the
/// screen as the tip showed: a picture that pulses or slides later does not move it. A box that touches the tip, to the
/// rounding of a sum, is not under it.
struct CoveredOnlyWithoutRoom {
    const char* what;
    /// The boxes of the screen that the tip would cover, and that a clear place keeps off.
    Seen (*screen)(const ShownStep&);
    std::vector<Box> Seen::*boxes;
    bool (*covers)(const ShownStep&, const Box& inner, const Box& box);
    /// Whether a clear place lies across no edge of a panel either.
    bool edges;
};

const CoveredOnlyWithoutRoom kCoveredOnlyWithoutRoom[] = {
    {"a picture", [](const ShownStep& shown) { return shown.placed; }, &Seen::pictures,
     [](const ShownStep& shown, const Box& inner, const Box& picture) {
         return !(shown.target && shown.target->Encloses(picture)) && inner.Overlaps(picture);
     },
     false},
    {"a model", [](const ShownStep& shown) { return shown.placed; }, &Seen::models,
     [](const ShownStep&, const Box& inner, const Box& model) { return inner.Overlaps(model); }, true},
    // Where it must stand over the hero, it keeps off his head and chest, which the eye goes to first.
    {"the upper part of a model",
     [](const ShownStep& shown) {
         Seen withoutLegs = shown.placed;
         for (Box& model : withoutLegs.models) model.min.y = model.max.y - model.Size().y * 0.45f;
         return withoutLegs;
     },
     &Seen::models, [](const ShownStep&, const Box& inner, const Box& model) { return inner.Overlaps(model); }, true},
    {"the edge of a panel", [](const ShownStep& shown) { return shown.placed; }, &Seen::panels,
     [](const ShownStep&, const Box& inner, const Box& panel) {
         return inner.Overlaps(panel) && !panel.Encloses(inner);
     },
     true},
};

void ASmallTipOnAMenuCoversSomethingOnlyWhereNoPlaceIsClearOfAll(const Followed& followed) {
    const float anywhere = glm::length(engine::Screen::Size());
    const float beside = engine::Screen::Size().y / 8;
    for (const CoveredOnlyWithoutRoom& rule : kCoveredOnlyWithoutRoom) {
        for (const ShownStep* shown : followed.SmallOnMenu()) {
            const Seen screen = rule.screen(*shown);
            const Box inner = shown->tip.Grown(-Box::kTouch);
            std::string covered;
            for (const Box& box : screen.*rule.boxes) {
                if (rule.covers(*shown, inner, box)) covered += " " + Where(box);
            }
            if (covered.empty()) continue;
            const auto room = ClearPlaceNear(*shown, screen, shown->target.value_or(shown->tip),
                                             shown->target ? beside : anywhere, rule.edges);
            EXPECT_FALSE(room) << "step " << shown->step << " at " << Where(shown->tip) << " covers " << rule.what
                               << " at" << covered << ", but " << Where(room.value_or(shown->tip))
                               << " is clear of all";
        }
    }
}

// Its step's place too, where that is far from what it points at. In battle the tips keep to their place over the
// field.
void ASmallTipOnAMenuStandsByWhatItPointsAt(const Followed& followed) {
    const float height = engine::Screen::Size().y;
    for (const ShownStep* shown : followed.SmallOnMenu()) {
        if (!shown->showsWords || !shown->target) continue;
        const float distance = shown->tip.DistanceTo(*shown->target);
        if (distance > height / 4) {
            const auto nearer = ClearPlaceNear(*shown, shown->settled, *shown->target, height / 4);
            EXPECT_FALSE(nearer) << "step " << shown->step << " stands " << distance
                                 << " pixels from its target, but there is room at " << Where(*nearer);
        }
        // Wherever it stands, no clear place for a board of its size is much nearer what it points at.
        if (const auto nearer = ClearPlaceNear(*shown, shown->settled, *shown->target, distance - height / 20)) {
            ADD_FAILURE() << "step " << shown->step << " stands " << distance << " pixels from its target at "
                          << Where(shown->tip) << ", but there is room " << nearer->DistanceTo(*shown->target)
                          << " pixels from it at " << Where(*nearer);
        }
    }
}

// A tip speaks of what it points at, and one that stands away from it reads as if it spoke of something else: it
// stands beside it, within an eighth of the window's height. It may cover scenery there, a picture, the edge of a card
// or the hero's legs, but no word, no control, not the hero's head and chest, nor the gun on its turntable; only where
// no such place lies beside its target may it stand farther off, and then as near as such a place lies, or cover them.
void ASmallTipOnAMenuStandsBesideWhatItPointsAt(const Followed& followed) {
    const float beside = engine::Screen::Size().y / 8;
    for (const ShownStep* shown : followed.SmallOnMenu()) {
        if (!shown->showsWords || !shown->target) continue;
        Seen mustShow{.words = shown->settled.words, .controls = shown->settled.controls};
        for (const Box& model : shown->settled.models) {
            Box top = model;
            top.min.y = model.max.y - model.Size().y * 0.45f;
            mustShow.models.push_back(top);
        }
        if (shown->gun) mustShow.models.push_back(*shown->gun);
        const float distance = shown->tip.DistanceTo(*shown->target);
        const Box inner = shown->tip.Grown(-Box::kTouch);
        const bool hides =
            std::ranges::any_of(mustShow.models, [&](const Box& model) { return inner.Overlaps(model); });
        if (distance <= beside + 1 && !hides) continue;
        const auto room = ClearPlaceNear(*shown, mustShow, *shown->target, beside);
        EXPECT_FALSE(room) << "step " << shown->step << " stands " << distance << " pixels from its target at "
                           << Where(shown->tip) << (hides ? " over the hero's chest or the gun" : "")
                           << ", but there is room beside it at " << Where(room.value_or(shown->tip));
        // Farther off, it had rather cover scenery near its target than stand clear of it far away: no place that
        // leaves all that the player must see in view is much nearer.
        if (room || hides) continue;
        const auto nearer = ClearPlaceNear(*shown, mustShow, *shown->target, distance - beside / 4);
        EXPECT_FALSE(nearer) << "step " << shown->step << " stands " << distance << " pixels from its target at "
                             << Where(shown->tip) << ", but leaves all in view "
                             << (nearer ? nearer->DistanceTo(*shown->target) : 0) << " pixels from it at "
                             << Where(nearer.value_or(shown->tip));
    }
}

// In battle the player watches his hero: no tip lies across his head and chest as it shows, nor for more than a frame
// or two later, when he has stood up from his cover or run under it.
void NoTipInBattleHidesTheHerosHeadAndChest(const Followed& followed) {
    const auto top = [](Box hero) {
        hero.min.y = hero.max.y - hero.Size().y * 0.45f;
        return hero;
    };
    for (const ShownStep& shown : followed.steps) {
        if (shown.onMenu || !shown.small || !shown.showsWords) continue;
        if (shown.battleHero) {
            EXPECT_FALSE(shown.tip.Grown(-Box::kTouch).Overlaps(top(*shown.battleHero)))
                << "step " << shown.step << " at " << Where(shown.tip) << " lies across the hero's head and chest at "
                << Where(top(*shown.battleHero));
        }
        int covering = 0;
        for (const auto& [tip, hero] : shown.battleHeroLater) {
            covering = tip.Grown(-Box::kTouch).Overlaps(top(hero)) ? covering + 1 : 0;
            if (covering <= kGivesWayWithinFrames) continue;
            ADD_FAILURE() << "step " << shown.step << " at " << Where(tip)
                          << " lies across the hero's head and chest at " << Where(top(hero)) << " for more than "
                          << kGivesWayWithinFrames << " frames";
            break;
        }
    }
}

void ASmallTipLiesWhollyOnOrOffEachBarAcrossTheWindow(const Followed& followed) {
    const float width = engine::Screen::Size().x;
    for (const ShownStep& shown : followed.steps) {
        if (!shown.small || !shown.showsWords) continue;
        const Box inner = shown.tip.Grown(-Box::kTouch);
        for (const Box& panel : shown.settled.panels) {
            const bool isBar = panel.Size().x >= width - 1;
            EXPECT_TRUE(!isBar || panel.Encloses(inner) || !inner.Overlaps(panel))
                << "step " << shown.step << " lies across the edge of the bar at " << Where(panel);
        }
    }
}

// It waits for a panel that slides in to come to rest.
void AShownTipStaysWhereItIs(const Followed& followed) {
    for (const ShownStep& shown : followed.steps)
        EXPECT_EQ(shown.moves, 0) << "step " << shown.step << " moved once shown";
}

struct Rule {
    const char* name;
    void (*holds)(const Followed&);
};

#define RULE(name)  \
    Rule {          \
#name, name \
    }
const Rule kRules[] = {
    RULE(EveryTipStandsWhollyInTheWindow),
    RULE(NoTipCoversItsTargetOrAWord),
    RULE(EveryStepThatPointsAtAControlShowsTheHand),
    RULE(NoHandCoversAWordButThoseOfWhatItPointsAt),
    RULE(NoHandHidesMuchOfTheWordsOfWhatItPointsAt),
    RULE(ATapWhereTheHandPointsLandsOnWhatItPointsAt),
    RULE(NoHandLiesOverAnotherButton),
    RULE(NoBoardLeavesAWordAloneOnItsLastLine),
    RULE(ASmallTipCoversNoControl),
    RULE(ASmallTipOnAMenuCoversSomethingOnlyWhereNoPlaceIsClearOfAll),
    RULE(ASmallTipOnAMenuStandsByWhatItPointsAt),
    RULE(ASmallTipOnAMenuStandsBesideWhatItPointsAt),
    RULE(NoTipInBattleHidesTheHerosHeadAndChest),
    RULE(ASmallTipLiesWhollyOnOrOffEachBarAcrossTheWindow),
    RULE(AShownTipStaysWhereItIs),
};
#undef RULE

/// Every tip of the tutorial, in windows of three shapes: the tutorial is followed to its end once in each, and every
/// rule is held over what that one run showed.
class TutorialTipTest : public GameTest, public testing::WithParamInterface<WindowSize> {
protected:
    TutorialTipTest() {
        options.tutorial = true;
        options.application.width = GetParam().width;
        options.application.height = GetParam().height;
    }
};

TEST_P(TutorialTipTest, EveryTipAndHandKeepsEveryRule) {
    const Followed followed = Follower().Follow(Game());
    for (const Rule& rule : kRules) {
        SCOPED_TRACE(rule.name);
        rule.holds(followed);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, TutorialTipTest, testing::ValuesIn(kWindowSizes), WindowName);

}  // namespace
