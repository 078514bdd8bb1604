/*
 * Uses grenades, rockets, buffs, drops and the airstrike in a running battle and checks what they
 * spend, where they land and how often they blast. Stock is read through Stored, and blasts are
 * counted from the events sent while a counter is alive, so a counter is made before the blast it
 * is to see. Grenades and rockets come from a pool and serve again, so several tests take an
 * object through a second use and look for traces of the first. Times are game time, with waits
 * set just before and just after the expected moment.
 */
#include <set>
#include <vector>

#include "RangeTest.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "game/battle/damage/DamageInfo.h"
#include "game/battle/drops/DropItemDataManger.h"
#include "game/core/pool/ResoucesLoading.h"
#include "game/player/items/AvatarBomb.h"
#include "game/player/items/Grenades.h"
#include "game/player/items/MyBezier.h"
#include "game/player/items/RPGGun.h"
#include "game/player/items/RPGProjectile.h"
#include "game/profile/items/ItemUseData.h"

using namespace engine;
using namespace game;

namespace {

using ItemsTest = RangeTest;

TEST_F(ItemsTest, GrenadeFliesAfterTwoSecondsAndLeavesTheAssistSettingAlone) {
    Begin("2");
    PlayerDataManager::GetInstance().SetIsAssistAim(false);
    Game().Tap("item_2");
    Game().Wait(1.8f);
    EXPECT_TRUE(IsActing(Act::E_GrenadesAim));
    EXPECT_TRUE(Scene::FindComponent<MyBezier>());
    // Asked for while the aim still stands; the landing place is measured against this point after
    // the throw.
    const Vec3 target = EventBus::Ask(EventName::GETSIGHTPOINT);

    // The grenade leaves the stock when it is thrown, not when the button is tapped.
    ASSERT_TRUE(Game().WaitFor([] { return Stored(401) == kItemsEach - 1; }, 1));
    EXPECT_FALSE(Scene::FindComponent<MyBezier>());
    // Dying must not call the grenade back.
    Record().ChangeHp(-Record().Hero_CurHP());
    const SendCount blasts(EventName::GRENADERBOOM);
    Game().Wait(1.25f);
    const auto* grenade = Scene::FindComponent<Grenades>();
    ASSERT_TRUE(grenade);
    EXPECT_LT(Distance(grenade->GetNode()->Position(), target), 0.1f);
    Game().Wait(0.1f);
    EXPECT_EQ(blasts(), 1);
    EXPECT_FALSE(PlayerDataManager::GetInstance().IsAssistAim());
}

TEST_F(ItemsTest, ReusedGrenadeFollowsItsNewThrower) {
    Begin();
    auto* grenade = ResoucesLoading::Instance().Instantiate(ResoucesLoading::ENEMYGRENADE)->Require<Grenades>();
    // The second hand is 9 units from the first, far beyond the tolerance, so a grenade still tied
    // to its old hand fails.
    for (const Vec3 place : {Vec3(0, 5, 0), Vec3(9, 5, 0)}) {
        Node* hand = Node::Create("hand");
        hand->SetPosition(place);
        grenade->initGrenades(hand, DamageType::EnemyExplosion, Record().ItemData1());
        Game().Step();
        EXPECT_LT(Distance(grenade->GetNode()->Position(), place), 0.2f);
    }
}

TEST_F(ItemsTest, AGrenadeWithoutItsCoreBlastsOnlyIfAnEnemyThrewIt) {
    Begin();
    struct Blasts : Listener {
        explicit Blasts(const Node* grenade) {
            // Listens on this grenade's node, so the count belongs to the one grenade under test.
            ListenOn(grenade, EventName::EXPLOSION_CREATE, [this] { ++count; });
        }
        int count = 0;
    };
    const std::pair<const char*, DamageType> throwers[] = {
        {ResoucesLoading::ENEMYGRENADE, DamageType::EnemyExplosion},
        {ResoucesLoading::PLAYERGRENADE, DamageType::PlayerExplosion}};
    for (const auto& [key, type] : throwers) {
        Node* node = ResoucesLoading::Instance().Instantiate(key, Vec3(0, 5, 0));
        const Blasts blasts(node);
        auto* grenade = node->Require<Grenades>();
        grenade->initGrenades(nullptr, type, Record().ItemData1());
        grenade->ThrowGrenades(Vec3(0, 0, 30));
        Game().Wait(1.25f);
        // Child 0 is the core. It goes late in the flight but before the blast, and at once, so
        // that the next frame already runs without it.
        node->Child(0)->DestroyNow();
        Game().Wait(2.1f);
        EXPECT_EQ(blasts.count, type == DamageType::EnemyExplosion ? 1 : 0) << key;
        EXPECT_FALSE(node->IsActive()) << key << " is back in the pool";
    }
}

// Buff 0 stands for no buff: the record still takes its id, and loading it must not log a missing
// row.
TEST_F(ItemsTest, TheBattleBuffsRecordIsLoadedForNoBuffToo) {
    Begin();
    for (const int buff : {0, 605}) {
        Record().AddBattlebuff(buff, 0);
        EXPECT_EQ(Record().ItemData4()->Item_ID, std::to_string(buff));
        // The lookup is marked as one that may find nothing, since the loop below fails on a "no
        // row" warning.
        EXPECT_EQ(Record().ItemData4()->Item_type, item_use::Instance().getIntById(MayBeAbsent(buff), "item_type"));
    }
    for (const std::string& warning : Game().Warnings())
        EXPECT_EQ(warning.find("no row"), std::string::npos) << warning;
}

TEST_F(ItemsTest, ADropFliesInWholeThoughTheLastOneStillFlies) {
    Begin();
    // One image serves successive drops. The second drop is sent 0.6 seconds into the first one's
    // flight, and the image is looked at 0.35 seconds later, when it must be opaque and belong to
    // the new flight.
    const Image& flyer = *Scene::Find("drop_8888")->FindDescendant("item_icon")->Require<Image>();
    for (const float flight : {0.6f, 0.35f}) {
        EventBus::Send(EventName::DROPITEM, DropItem{GameDefine::DIAMOND_ID, 1});
        Game().Wait(flight);
    }
    EXPECT_EQ(flyer.GetColor().a, 1);
    EXPECT_LT(flyer.GetNode()->LocalPosition().y, -50) << "still on its way to the cell";
}

TEST_F(ItemsTest, AGrenadeWhoseBattleEndedInItsFlightComesBackWhole) {
    Begin();
    Node* node = ResoucesLoading::Instance().Instantiate(ResoucesLoading::ENEMYGRENADE, Vec3(0, 5, 0));
    const Vec3 rest = node->Child(0)->LocalPosition();
    node->Require<Grenades>()->initGrenades(nullptr, DamageType::EnemyExplosion, Record().ItemData1());
    node->Require<Grenades>()->ThrowGrenades(Vec3(0, 0, 30));
    Game().Wait(0.6f);
    // The lob lifts the child and not the node itself, so a flight cut short leaves the child's
    // local position raised. That is what the next use has to put right.
    ASSERT_GT(node->Child(0)->LocalPosition().y, rest.y + 1) << "at the top of its lob";

    // The new battle begins with the grenade still in the air, so its flight never reaches its own
    // end.
    Load();
    // The pool hands it out again after the grenades that wait before it.
    bool isOut = false;
    for (int spawned = 0; spawned < 50 && !isOut; ++spawned) {
        isOut = ResoucesLoading::Instance().Instantiate(ResoucesLoading::ENEMYGRENADE) == node;
    }
    ASSERT_TRUE(isOut);
    Node* hand = Node::Create("hand");
    node->Require<Grenades>()->initGrenades(hand, DamageType::EnemyExplosion, Record().ItemData1());
    // Longer than a whole flight and its blast, so anything left running from the last life would
    // have shown itself by now.
    Game().Wait(3);
    EXPECT_EQ(node->Child(0)->LocalPosition(), rest);
    EXPECT_TRUE(node->IsActive()) << "no blast of its last life";
}

TEST_F(ItemsTest, RocketIsSpentOnlyWhenFired) {
    Begin();
    StandUp();
    Game().Tap("item_1");
    Game().Wait(1);
    EXPECT_EQ(Fov(), 15);
    // Crouching puts the launcher away unfired: no rocket may appear and the stock must stay
    // whole.
    Game().Tap("crouchButton");
    Game().Step();
    EXPECT_FALSE(Scene::FindComponent<RPGProjectile>());
    EXPECT_EQ(Stored(402), kItemsEach);

    Game().Tap("item_1");
    Game().Wait(0.6f);
    Game().Tap("fireButton");
    EXPECT_TRUE(Until(Act::E_Crouch));
    EXPECT_EQ(Stored(402), kItemsEach - 1);
}

TEST_F(ItemsTest, FiredRocketFliesOnAtItsOwnSpeedWhateverTheLauncherDoes) {
    Begin();
    Node* hand = Node::Create("hand");
    hand->SetPosition({0, 20, 0});
    auto* launcher = Instantiate("items/RPG_Gun", hand)->Require<RPGGun>();
    // Readies the launcher as a new use would and returns the rocket now loaded in it.
    const auto arm = [&] {
        launcher->GetNode()->SetActive(true);
        launcher->initRPG(hand, DamageType::PlayerExplosion, Record().ItemData2());
        return launcher->GetNode()->GetInChildren<RPGProjectile>()->GetNode();
    };
    // Whichever rocket the pool hands out next has been slowed before.
    for (int use = 0; use < 8; ++use) {
        arm();
        // Slows the loaded rocket, so initRPG has to set the speed afresh on the next use.
        launcher->SetflySpeed(5);
    }
    Node* rocket = arm();
    launcher->FireRPG({0, 20, 100});
    // The launcher is put away twice after the shot. Neither call may take the flying rocket back,
    // or the next arm would hand out the same one.
    launcher->RPGDestoryByCustom();
    launcher->RPGDestoryByCustom();
    EXPECT_NE(arm(), rocket);

    const SendCount blasts(EventName::GRENADERBOOM);
    // The target is 100 units off and the blast is due between 1.8 and 2.1 seconds, a speed of
    // about 48 to 56. At the slowed speed of 5 the flight would take 20 seconds.
    Game().Wait(1.8f);
    EXPECT_TRUE(rocket->GetInChildren<RPGTail>());
    EXPECT_EQ(blasts(), 0);
    Game().Wait(0.3f);
    EXPECT_EQ(blasts(), 1);
}

TEST_F(ItemsTest, AirstrikeDropsSixBombsAndGivesTheControlsBack) {
    Begin();
    Game().Tap("BigSkill");
    int bombs = 0;
    std::size_t falling = 0;
    Game().WaitFor(
        [&] {
            const std::size_t now = Scene::FindComponents<AvatarBomb>().size();
            // Adds one for each frame in which more bombs are in the air than the frame before.
            // Two bombs appearing together would count once, so six also means that they fall one
            // after another. The condition returns false throughout, to watch the whole 2.8
            // seconds.
            bombs += now > std::exchange(falling, now);
            return false;
        },
        2.8f);
    EXPECT_EQ(bombs, 6);
    EXPECT_EQ(Stored(901), kItemsEach - 1);
    EXPECT_TRUE(IsMasked());
    Game().Wait(0.3f);
    EXPECT_TRUE(DragTurnsTheView());

    // Adding the negative of the stock empties it; a strike called with none left must drop
    // nothing.
    ItemManager::instance().AddItem(901, -Stored(901));
    EventBus::Send(EventName::SKILL_ACT);
    EXPECT_FALSE(Scene::FindComponent<AvatarBomb>());
}

TEST_F(ItemsTest, AirstrikeFallsWhereItWasCalledWhenTheRoleMovesOn) {
    Begin();
    const Vec3 start = Role().Position();
    const Vec3 right = Role().Right();
    const Vec3 ahead = Role().Forward();
    // Offsets from the caller in the order of the drops, x to the right and y ahead: the third
    // bomb, {0, 6}, falls six units straight in front.
    const Vec2 grid[] = {{-4, 6}, {-4, 2}, {0, 6}, {0, 2}, {4, 6}, {4, 2}};

    EventBus::Send(EventName::SKILL_ACT);
    std::vector<Vec3> drops;
    std::set<const Node*> falling;
    Game().WaitFor(
        [&] {
            std::set<const Node*> now;
            for (const AvatarBomb* bomb : Scene::FindComponents<AvatarBomb>()) {
                const Node* node = bomb->GetNode();
                now.insert(node);
                // A node not seen in the previous frame is a new bomb, and its place is noted in
                // that first frame.
                if (!falling.contains(node)) drops.push_back(node->Position());
            }
            falling = std::move(now);
            // Off to the next cover after the first bomb.
            if (drops.size() == 1) Role().SetPosition(start + right * 30.f);
            return drops.size() == std::size(grid);
        },
        2);
    ASSERT_GT(Distance(Role().Position(), start), 20);
    ASSERT_EQ(drops.size(), std::size(grid));
    for (std::size_t i = 0; i < drops.size(); ++i) {
        const Vec3 target = start + right * grid[i].x + ahead * grid[i].y;
        // Height is left out, since the bombs are noted in the air and the grid is flat.
        EXPECT_LT(Distance(Vec3(drops[i].x, 0, drops[i].z), Vec3(target.x, 0, target.z)), 0.1f) << "bomb " << i;
    }
}

}  // namespace
