// Where the HUD stands against the hero, whom the camera keeps over one shoulder or the other.

#include <fmt/format.h>

#include <set>

#include "HudTest.h"
#include "engine/animation/Model.h"
#include "engine/base/Time.h"
#include "engine/render/world/MeshRenderer.h"
#include "engine/ui/Ui.h"
#include "support/WindowSizes.h"

namespace {

using namespace game;
using engine::Box;
using engine::Vec2;

class FramingTest : public HudTest {
protected:
    static Box BoxOf(std::string_view control) { return *engine::Ui::ScreenBox(Part(control)); }
};

/// The joints that outline the hero from behind, the backpack included.
constexpr const char* kJoints[] = {"head",       "neck",        "chest",       "spine",       "hips",      "shoulder_l",
                                   "shoulder_r", "upper_arm_l", "upper_arm_r", "socket_back", "forearm_l", "forearm_r"};

/// The outline of the back of the hero's chest, backpack included, from behind: its corners and the middles of its
/// sides, in metres from the chest joint, which stands unturned in the hero's rest pose.
constexpr float kBackHalfWidth = 0.225f, kBackBottom = -0.2f, kBackTop = 0.43f, kBackDepth = -0.263f;
/// How far the switcher keeps from the hero, in pixels: a touch is as bad as a cover.
constexpr float kRoom = 4;

/// The controls that share the bottom of the screen with the weapon switcher.
constexpr const char* kNeighbours[] = {
    "leftDirection", "rightDirection", "addBulletButton", "fireButton", "ReloadSpecialBullet", "crouchButton",
    "item_1",        "item_2",         "item_3",          "BigSkill",   "joystickImage"};

// A run to the right moves the camera to the hero's other shoulder, which puts him right of the middle. The weapon
// switcher once stood there and hid him; wherever it stands, he must be in sight on both sides, at 16:9, 4:3 and 21:9.
TEST_F(FramingTest, TheWeaponSwitcherHidesTheHeroOnNeitherShoulder) {
    Begin();
    const engine::Node& hero = *Role().GetNode();
    const auto expectInSight = [&](const char* shoulder) {
        for (const auto& [width, height] : kWindowSizes) {
            SCOPED_TRACE(std::string("over the ") + shoulder + " shoulder at " + std::to_string(width));
            engine::Screen::SetSize(width, height);
            Wait(0.1f);
            const Box switcher = BoxOf("wp_change");
            const Box window{Vec2(0), engine::Screen::Size()};
            for (const char* joint : kJoints) {
                const engine::Vec3 at = engine::Camera::Main()->WorldToScreen(hero.FindDescendant(joint)->Position());
                // The hips of a crouching hero may lie below the picture, but never his head or chest.
                if (joint == std::string_view("head") || joint == std::string_view("chest")) {
                    EXPECT_TRUE(window.Contains(Vec2(at))) << joint << " is out of the picture";
                }
                EXPECT_FALSE(switcher.Contains(Vec2(at))) << joint;
            }
            const Box room{switcher.min - kRoom, switcher.max + kRoom};
            const engine::Node& chest = *hero.FindDescendant("chest");
            for (const float x : {-kBackHalfWidth, 0.f, kBackHalfWidth}) {
                for (const float y : {kBackBottom, (kBackBottom + kBackTop) / 2, kBackTop}) {
                    const engine::Vec3 at =
                        engine::Camera::Main()->WorldToScreen(chest.ToWorldPoint(engine::Vec3(x, y, kBackDepth)));
                    EXPECT_FALSE(room.Contains(Vec2(at)))
                        << "the back at " << x << "," << y << " touches the switcher at " << at.x << "," << at.y;
                }
            }
            for (const char* control : kNeighbours) {
                if (Part(control).IsActive()) {
                    EXPECT_FALSE(switcher.Overlaps(BoxOf(control))) << control;
                }
            }
        }
        engine::Screen::SetSize(1280, 720);
    };

    expectInSight("right");
    Key("d");
    const engine::Node& camera = *engine::Camera::Main()->GetNode();
    ASSERT_TRUE(Until([&] { return camera.LocalPosition().x < 0; }, 6));
    Wait(3);
    expectInSight("left");
}

/// The hero's figure as drawn, gun and backpack included: each triangle of his meshes, in window pixels.
std::vector<std::array<Vec2, 3>> HeroOnScreen(const engine::Node& hero) {
    std::vector<std::array<Vec2, 3>> triangles;
    std::vector<engine::Mat4> bones;
    for (engine::MeshRenderer* renderer : hero.GetAllInChildren<engine::MeshRenderer>()) {
        const engine::Mesh* mesh = renderer->GetMesh();
        if (!mesh || !renderer->IsEnabled()) continue;
        renderer->PoseBones(bones);
        const engine::Mat4 rigid = renderer->GetNode()->WorldMatrix();
        std::vector<Vec2> points;
        bool behind = false;
        for (std::size_t i = 0; i < mesh->positions.size(); ++i) {
            const glm::vec4 rest(mesh->positions[i], 1);
            glm::vec4 world = rigid * rest;
            if (renderer->IsSkinned()) {
                world = glm::vec4(0);
                for (int k = 0; k < 4; ++k) world += mesh->weights[i][k] * (bones[mesh->joints[i][k]] * rest);
            }
            const engine::Vec3 at = engine::Camera::Main()->WorldToScreen(engine::Vec3(world));
            behind |= at.z <= 0;
            points.emplace_back(at);
        }
        if (behind) continue;
        for (std::size_t i = 0; i + 2 < mesh->indices.size(); i += 3)
            triangles.push_back({points[mesh->indices[i]], points[mesh->indices[i + 1]], points[mesh->indices[i + 2]]});
    }
    return triangles;
}

/// Whether a triangle and a box share any point, by the axes of the box and the triangle's sides.
bool Meets(const std::array<Vec2, 3>& triangle, const Box& box) {
    const Vec2 corners[] = {box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}};
    std::vector<Vec2> axes{{1, 0}, {0, 1}};
    for (int i = 0; i < 3; ++i) {
        const Vec2 side = triangle[(i + 1) % 3] - triangle[i];
        axes.emplace_back(-side.y, side.x);
    }
    return std::ranges::none_of(axes, [&](Vec2 axis) {
        const auto span = [&](auto&& points) {
            float low = INFINITY, high = -INFINITY;
            for (const Vec2 point : points) {
                low = std::min(low, glm::dot(point, axis));
                high = std::max(high, glm::dot(point, axis));
            }
            return std::pair{low, high};
        };
        const auto [triangleLow, triangleHigh] = span(triangle);
        const auto [boxLow, boxHigh] = span(corners);
        return triangleHigh <= boxLow || boxHigh <= triangleLow;
    });
}

/// Every arena that a story level is fought in, in windows of three shapes.
class CoverFramingTest : public FramingTest, public testing::WithParamInterface<WindowSize> {
protected:
    CoverFramingTest() {
        options.application.width = GetParam().width;
        options.application.height = GetParam().height;
    }

    static std::vector<std::string> Arenas() {
        std::set<std::string> arenas;
        game::CSVReader& levels = game::level::Instance();
        for (const auto& row : levels.DataList()) arenas.insert(row.cells.at(row.columns->at("playscene")));
        return {arenas.begin(), arenas.end()};
    }

    /// Until the hero has come to his cover and the camera to its shoulder.
    void Settle() {
        const engine::Node& hero = *Role().GetNode();
        const engine::Node& camera = *engine::Camera::Main()->GetNode();
        engine::Vec3 lastHero = hero.Position(), lastCamera = camera.LocalPosition();
        float stillFor = 0;
        ASSERT_TRUE(Until(
            [&] {
                const bool still = glm::distance(hero.Position(), lastHero) < 1e-3f &&
                                   glm::distance(camera.LocalPosition(), lastCamera) < 1e-3f;
                stillFor = still ? stillFor + engine::Time::Delta() : 0;
                lastHero = hero.Position();
                lastCamera = camera.LocalPosition();
                return stillFor > 0.5f;
            },
            10));
    }

    /// That no triangle of the hero comes within `kRoom` of the switcher; when one does, says how far his reach goes.
    static void ExpectClear(const std::string& where) {
        // Its panel, and whatever of it stands out of the panel: the key's cap, the other guns' tabs.
        Box switcher = BoxOf("wp_change");
        for (const engine::Image* part : Part("wp_change").GetAllInChildren<engine::Image>()) {
            if (!part->IsEnabled() || part->Opacity() < 0.05f) continue;
            const Box box = *engine::Ui::ScreenBox(*part->GetNode());
            switcher = switcher.Including(box);
        }
        // What lies below the window is out of sight.
        const Box room{glm::max(switcher.min - kRoom, Vec2(0)), switcher.max + kRoom};
        const std::vector<std::array<Vec2, 3>> hero = HeroOnScreen(*Role().GetNode());
        ASSERT_GT(hero.size(), 100u) << where;
        int met = 0;
        Box reach{Vec2(INFINITY), Vec2(-INFINITY)};
        for (const auto& triangle : hero) {
            if (!Meets(triangle, room)) continue;
            ++met;
            for (const Vec2 point : triangle) {
                const Vec2 inside = glm::clamp(point, room.min, room.max);
                reach = {glm::min(reach.min, inside), glm::max(reach.max, inside)};
            }
        }
        EXPECT_EQ(met, 0) << where << ": " << met << " triangles of the hero meet the switcher's room "
                          << fmt::format("{:.0f},{:.0f} {:.0f},{:.0f}", room.min.x, room.min.y, room.max.x, room.max.y)
                          << fmt::format(", within {:.0f},{:.0f} {:.0f},{:.0f}", reach.min.x, reach.min.y, reach.max.x,
                                         reach.max.y);
    }
};

// The hero's hands and gun reach further towards the middle than his back: at no cover of any arena, over either
// shoulder, does any part of him come near the switcher.
TEST_P(CoverFramingTest, TheHeroKeepsClearOfTheSwitcherAtEveryCoverOfEveryArena) {
    Game().UntilScene("TitleScene");
    const std::vector<std::string> arenas = Arenas();
    ASSERT_EQ(arenas.size(), 16u);
    for (const std::string& arena : arenas) {
        Begin({kLatecomer}, Mode::NORMAL, {{"playscene", arena}, {"player_move_point", "1|2|3"}});
        ASSERT_TRUE(engine::Scene::Name().ends_with(arena)) << engine::Scene::Name();
        // Right along the covers, which turns the camera to the other shoulder, and back to the middle one.
        for (const auto& [key, where] : {std::pair{"", "cover 1"},
                                         {"d", "cover 2 from the left"},
                                         {"d", "cover 3 from the left"},
                                         {"a", "cover 2 from the right"}}) {
            if (*key) Key(key);
            Settle();
            ExpectClear(fmt::format("{} at {}", arena, where));
            Picture(fmt::format("framing-{}-{}-{}", arena, where, engine::Screen::Size().x));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, CoverFramingTest, testing::ValuesIn(kWindowSizes), WindowName);

}  // namespace
