// Every arena keeps the promises of docs/content/arenas.md, by the real physics and navigation.

#include <fmt/format.h>

#include "engine/navigation/NavSurface.h"
#include "engine/navigation/Route.h"
#include "engine/physics/Physics.h"
#include "engine/render/camera/Camera.h"
#include "engine/scene/Scene.h"
#include "game/core/Layers.h"
#include "game/data/Tables.h"
#include "support/GameTest.h"

namespace {

using engine::Node;
using engine::Vec3;
namespace Layers = game::Layers;

constexpr int kCovers[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
constexpr int kOpenGround[] = {21, 22, 23, 24, 25, 26, 41, 42, 43, 44, 45};
constexpr int kDroneCircuit[] = {31, 32, 33, 34};
/// Each hidden spawn point, and the cover that it serves.
constexpr std::pair<int, int> kEntrances[] = {{1, 1}, {2, 4}, {3, 5}, {4, 8}, {5, 9}, {6, 12}, {7, 13}, {8, 14}};
// Not among the hidden entrances: this point must itself be open to fire, and the walks to the
// fighting places start from it.
constexpr int kBossSpawn = 9;

constexpr float kSlotGap = 1.5f;
constexpr float kLongestEntrance = 15;
constexpr float kMostYaw = 50, kMostRise = 25;
constexpr Vec3 kKnee{0, 0.6f, 0}, kChest{0, 1.35f, 0}, kHead{0, 1.7f, 0};

// Loads the arena named by the test parameter into a real battle, then measures it with navigation
// routes and physics rays. SetUp gathers the camera offset and the player's three stands, which
// every sight check relies on.
class ArenaTest : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        constexpr int kLevel = 2;
        Game().UntilScene("TitleScene");
        game::CSVReader& levels = game::level::Instance();
        auto& row = levels.DataList().at(levels.Datadic().at(std::to_string(kLevel)));
        // Puts the arena under test into the level's row in memory. This has to come before
        // EnterBattle, which is given only the level's number. A missing column throws from `at`
        // instead of silently testing another arena.
        row.cells.at(row.columns->at("playscene")) = GetParam();
        row.cells.at(row.columns->at("player_move_point")) = "1|2|3";
        playtest::EnterBattle(Game(), kLevel);
        Game().Step();

        const Node& camera = *engine::Camera::Main()->GetNode();
        // The offset is taken from the camera's parent once, after a frame has run, and IsInSight
        // turns it towards each target.
        m_cameraOffset = camera.Position() - camera.Parent()->Position();
        for (const Node* cover : playtest::FindAll("barrier_shiTou")) {
            // The stand lies in front of the cover by 0.75 of its depth scale: a cover with a z
            // scale of 2 puts the player 1.5 from its centre.
            m_stands.push_back(cover->Position() + cover->Forward() * 0.75f * cover->LocalScale().z);
        }
        // One stand for each of the three move points set above. With fewer, the loops over the
        // stands would check less and still pass.
        ASSERT_EQ(m_stands.size(), 3u);
    }

    static const Node& Marker(std::string_view group, const std::string& name) {
        return *engine::Scene::Find(group)->Require(name);
    }
    static const Node& Place(int number) { return Marker("blindage", fmt::format("blindage_{}", number)); }
    static Vec3 Spawn(int number) { return Marker("bornPoint", fmt::format("spawnPoint_{}", number)).Position(); }

    // Three places in a row, 1.5 behind the marker: the middle one first, then 1.5 to either side.
    // Callers use `front()` as the middle slot.
    static std::vector<Vec3> Slots(int number) {
        const Node& place = Place(number);
        const Vec3 middle = place.Position() - place.Forward() * kSlotGap;
        return {middle, middle - place.Right() * kSlotGap, middle + place.Right() * kSlotGap};
    }

    /// The length of the walk, if it starts and ends where it was asked to.
    static std::optional<float> Walk(Vec3 from, Vec3 to) {
        constexpr float kStride = 0.25f, kNearEnough = 0.45f;
        const auto route = engine::Route::Plan(engine::NavSurface::CurrentMesh(), from, to);
        // A plan can exist and still stop short or begin away from `from`. Either counts as no
        // way, and so does a start more than 0.45 off.
        if (!route || !route->IsComplete() || glm::distance(route->Position(), from) > kNearEnough) return std::nullopt;
        // Read before the walk begins, since Remaining shrinks with each move.
        const float length = route->Remaining();
        // The cap of 2000 strides of at most 0.25 allows some 500 units of walking and ends the
        // loop if the route stops making progress.
        for (int step = 0; step < 2000 && route->Remaining() > 0.05f; ++step) {
            const Vec3 ahead = (route->NextCorner() - route->Position()) * Vec3(1, 0, 1);
            // Goes at most one stride towards the corner and never past it: a corner 1 away gives
            // a factor of 0.25, one 0.1 away gives 1. The floor of 0.001 avoids dividing by zero
            // when the corner is underfoot.
            route->Move(ahead * std::min(1.f, kStride / std::max(glm::length(ahead), 0.001f)));
        }
        return glm::distance(route->Position(), to) < kNearEnough ? std::optional(length) : std::nullopt;
    }

    // The angle around the vertical axis, in radians: 0 along +z and positive towards +x, whatever
    // the height.
    static float Bearing(Vec3 offset) { return std::atan2(offset.x, offset.z); }

    /// Whether a shot gets through when the player turns to the target.
    bool IsInSight(Vec3 stand, Vec3 target) const {
        constexpr std::uint32_t kFigures = Layers::Bit(Layers::Enemy) | Layers::Mask::Players;
        // The camera swings round the stand with the player, so the eye's place depends on the
        // target as well as on the stand.
        const Vec3 eye = stand + glm::angleAxis(Bearing(target - stand), Vec3(0, 1, 0)) * m_cameraOffset;
        // The ray stops at the target, so nothing behind it counts. Enemy and player layers are
        // taken out of the mask, which leaves the arena's own blockers to decide and not whoever
        // happens to stand there.
        return !engine::Physics::CastRay(eye, target - eye, glm::distance(eye, target),
                                         Layers::Mask::PlayerBlockers & ~kFigures);
    }

    void ExpectCanBeShot(Vec3 target) const {
        for (Vec3 stand : m_stands) {
            SCOPED_TRACE(fmt::format("({}, {}, {}) from x = {}", target.x, target.y, target.z, stand.x));
            EXPECT_TRUE(IsInSight(stand, target));
            // Yaw is limited to both sides but rise only upwards, so a target below the stand
            // always passes the second check. A target 3 up and 10 away rises by about 17 degrees,
            // within the 25.
            EXPECT_LT(glm::degrees(std::abs(Bearing(target - stand))), kMostYaw);
            EXPECT_LT(glm::degrees(std::asin(glm::normalize(target - stand).y)), kMostRise);
        }
    }

    void ExpectFitToFightFrom(Vec3 feet) const {
        EXPECT_TRUE(Walk(Spawn(kBossSpawn), feet)) << "no way to " << feet.x << ", " << feet.z;
        ExpectCanBeShot(feet + kChest);
        ExpectCanBeShot(feet + kHead);
    }

    void ExpectHiddenEntrance(int spawn, int cover) const {
        SCOPED_TRACE(fmt::format("spawn point {}", spawn));
        // With no route the length becomes infinite, so a blocked entrance fails this check just
        // as one that is too long does.
        EXPECT_LT(Walk(Spawn(spawn), Slots(cover).front()).value_or(INFINITY), kLongestEntrance);
        for (Vec3 stand : m_stands) {
            // One visible part from one stand is enough to give the entrance away, so knee, chest
            // and head are each tried from all stands.
            for (Vec3 part : {kKnee, kChest, kHead}) EXPECT_FALSE(IsInSight(stand, Spawn(spawn) + part));
        }
    }

    Vec3 m_cameraOffset{0};
    std::vector<Vec3> m_stands;  ///< Where the player stands at each of his covers.
};

TEST_P(ArenaTest, EnemiesEnterUnseenAndCanBeShotWhereverTheyGo) {
    for (auto [spawn, cover] : kEntrances) ExpectHiddenEntrance(spawn, cover);
    for (int number : kCovers) {
        SCOPED_TRACE(fmt::format("cover {}", number));
        for (Vec3 slot : Slots(number)) ExpectFitToFightFrom(slot);
    }
    for (int number : kOpenGround) {
        SCOPED_TRACE(fmt::format("open place {}", number));
        ExpectFitToFightFrom(Place(number).Position());
        for (Vec3 slot : Slots(number)) ExpectFitToFightFrom(slot);
    }
    // The drone places are checked for sight and angle only; no walking route to them is asked
    // for.
    for (int number : kDroneCircuit) ExpectCanBeShot(Place(number).Position());
    ExpectFitToFightFrom(Spawn(kBossSpawn));

    for (Vec3 stand : m_stands) {
        EXPECT_TRUE(Walk(engine::Scene::Find("Player")->Position(), stand));
        // An enemy must be able to come within 2.2 in front of each stand, straight on and 1.5 to
        // either side.
        for (float side : {-kSlotGap, 0.f, kSlotGap}) {
            EXPECT_TRUE(Walk(Spawn(kBossSpawn), stand + Vec3(side, 0, 2.2f))) << "no way to strike x = " << stand.x;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(All, ArenaTest,
                         testing::Values("Desert1", "Desert2", "Town1", "Town2", "Port1", "Port2", "Jungle1", "Jungle2",
                                         "Rail1", "Rail2", "Snow1", "Snow2", "Hospital1", "Hospital2", "Refinery1",
                                         "Refinery2", "Base"),
                         [](const auto& arena) { return arena.param; });

}  // namespace
