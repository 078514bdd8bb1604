/*
 * Drives the scene system one frame at a time and checks the order in which its callbacks run.
 * Probe, a test component, writes a short mark from each hook but OnFrame into one shared journal.
 * A typical test sets up nodes, steps the app, and compares the journal with a string such as
 * "a.create a.on". Taking the journal also empties it, so a check sees only what was noted since
 * the last take or clear. Tests that provoke a logged error set expectedErrors.
 */
#include "engine/scene/Scene.h"

#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/platform/Platform.h"
#include "engine/scene/ComponentType.h"
#include "engine/services/ObjectPool.h"
#include "engine/services/Scheduler.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

std::vector<std::string> journal;

// The exchange leaves an empty journal behind, and an empty journal reads as "", which is how a
// test shows that nothing has run yet.
std::string TakeJournal() {
    return Join(std::exchange(journal, {}), " ");
}

/// Writes its hooks into the journal.
class Probe : public Component {
public:
    // These names are the keys that the JSON in the tests uses, so "sise" below is refused as an
    // unknown field.
    static void Describe(ComponentType<Probe>& type) {
        type.Field("partner", &Probe::partner);
        type.Field("size", &Probe::size);
    }

    // Only the first letter of the node's name is kept, so nodes whose marks are to be told apart
    // need different initials.
    void Note(const std::string& what) { journal.push_back(GetNode()->Name().substr(0, 1) + '.' + what); }
    // Never ends by itself. The note comes before the wait, so starting the routine writes 0 at
    // once and the next step writes 1.
    Routine Count() {
        for (int i = 0;; ++i) {
            Note(std::to_string(i));
            co_await NextFrame{};
        }
    }

    Handle<Probe> partner;
    int size = 0;
    // Lets a test run its own code from inside the frame hook. It is empty unless set, and calling
    // an empty std::function would throw.
    std::function<void()> everyFrame;

private:
    // The "+" tells that the partner handle was already filled when the hook ran; OnDestroy uses
    // it to tell that the handle still held.
    void OnCreate() override { Note(partner ? "create+" : "create"); }
    void OnEnable() override { Note("on"); }
    void OnFirstFrame() override { Note("first"); }
    void OnDisable() override { Note("off"); }
    void OnDestroy() override { Note(partner ? "destroy+" : "destroy"); }
    void OnFrame() override {
        if (everyFrame) everyFrame();
    }
};

class SceneTest : public EngineTest {
protected:
    // Must come before a test builds from JSON, which finds the component by this name.
    SceneTest() { Register<Probe>("Probe"); }

    // The step takes the probe past its create, enable and first-frame hooks. The clear then drops
    // every mark so far, including those of probes started earlier.
    Probe* Started(const char* name) {
        Probe* probe = Node::Create(name)->Add<Probe>();
        app.Step();
        journal.clear();
        return probe;
    }
};

TEST_F(SceneTest, HooksRunInFileOrderWithTheWholeCopyInPlace) {
    Node* root = Build(R"({"name": "a", "Probe": {"partner": "c"}, "children": [
        {"name": "b", "active": false, "Probe": {}}, {"name": "c", "Probe": {"partner": ".."}}]})");
    // The partner of "a" comes later in the file, yet is there in a's create hook, so the handles
    // are filled before the first hook runs. "b" is inactive and stays silent.
    EXPECT_EQ(TakeJournal(), "a.create+ a.on c.create+ c.on");
    app.Step();
    EXPECT_EQ(TakeJournal(), "a.first c.first");

    Node* hidden = root->Find("b");
    // The search by scene passes over the inactive node that the search from its parent has just
    // found.
    EXPECT_EQ(Scene::Find("b"), nullptr);
    hidden->SetActive(true);
    // A repeated SetActive(true) must not enable twice. As "b" is off again before the step, its
    // first-frame mark has to wait until it is next active in a frame.
    hidden->SetActive(true);
    hidden->SetActive(false);
    app.Step();
    EXPECT_EQ(TakeJournal(), "b.create b.on b.off");
    hidden->SetActive(true);
    app.Step();
    EXPECT_EQ(TakeJournal(), "b.on b.first");

    // Destroy only marks the node; the hooks run in the next step, parent first, with each node's
    // disable before its destroy.
    root->Destroy();
    EXPECT_EQ(TakeJournal(), "");
    app.Step();
    EXPECT_EQ(TakeJournal(), "a.off a.destroy+ b.off b.destroy c.off c.destroy+");
}

TEST_F(SceneTest, AComponentGoesOnAfterDestroyingItself) {
    Probe* probe = Started("a");
    const Handle<Probe> handle = probe;
    // Due in the coming frame, but the probe is destroyed first, and its pending call must go with
    // it.
    probe->CallLater("late", 0, [&] { probe->Note("late"); });
    probe->everyFrame = [&] {
        // The hooks run inside this call and the handle is empty straight after it, yet the probe
        // and this very lambda are still in use, so their memory has to outlast the frame hook.
        probe->GetNode()->DestroyNow();
        probe->Note(handle ? "held" : "gone");
    };
    app.Run(0.1f);
    EXPECT_EQ(TakeJournal(), "a.off a.destroy a.gone");

    // The newcomers take over the freed slots.
    for (int i = 0; i < 4; ++i) Started("b");
    // A new probe in the old slot must not bring the old handle back to life.
    EXPECT_FALSE(handle);
}

TEST_F(SceneTest, AnEmptyHandleIsALoggedErrorAndTheFrameGoesOn) {
    Probe *faulty = Started("a"), *next = Started("b");
    // The partner was never set, so the arrow fails before Note is reached. The probe after it
    // must still get its frame.
    faulty->everyFrame = [&] { faulty->partner->Note("never"); };
    next->everyFrame = [&] { next->Note("frame"); };
    app.Step();
    EXPECT_EQ(TakeJournal(), "b.frame");
    expectedErrors = 1;
}

TEST_F(SceneTest, HandlersMayComeAndGoDuringASend) {
    static constexpr DualEvent<Event<int>, TargetEvent<std::string>> kPing{"Ping"};
    Probe *a = Started("a"), *b = Started("b"), *c = Started("c");
    // Changes the listeners in three ways while 7 is being sent: it drops itself, destroys "b"
    // before its turn, and adds a handler to "c". The destroyed one must not hear this send, and
    // the new one must wait for the next.
    a->Listen(kPing, [&](int number) {
        a->Note(std::to_string(number));
        a->Unlisten(kPing);
        b->GetNode()->DestroyNow();
        c->Listen(kPing, [&] { c->Note("late"); });
    });
    b->Listen(kPing, [&] { b->Note("heard"); });
    c->ListenOn(c->GetNode(), kPing, &Probe::Note);

    EventBus::Send(kPing, 7);
    EXPECT_EQ(TakeJournal(), "a.7 b.off b.destroy");
    EventBus::Send(kPing, 8);
    // Nobody listens on this node, and the "late" handler, which hears sends to everyone, must not
    // hear one addressed to a node.
    EventBus::SendTo(a->GetNode(), kPing, "astray");
    EventBus::SendTo(c->GetNode(), kPing, "addressed");
    EXPECT_EQ(TakeJournal(), "c.late c.addressed");
    // A query that shares the event's name is not answered by the event's listeners, so the answer
    // is the plain 0.
    EXPECT_EQ(EventBus::Ask(Query<int>{"Ping"}), 0);
}

TEST_F(SceneTest, TimersStopAtTimeScaleZeroButRoutinesDoNot) {
    Probe *a = Started("a"), *b = Started("b");
    // The two steps at scale 1 give two ticks, so a period this short yields one call a step and
    // no burst to catch up.
    Scheduler::Every(a, "tick", 0, 0.0001f, [&] { a->Note("tick"); });
    Scheduler::After(b, "tick", 1, [&] { b->Note("never"); });
    b->GetNode()->SetActive(false);
    // Belongs to the probe itself and still comes due although its node is inactive.
    b->CallLater("tick", 0.04f, [&] { b->Note("own"); });
    journal.clear();

    Time::SetScale(0);
    a->StartRoutine(a->Count());
    app.Step();
    EXPECT_EQ(TakeJournal(), "a.0 a.1");

    a->StopAllRoutines();
    Time::SetScale(1);
    app.Step();
    app.Step();
    // Takes away the scheduler's calls of this name whoever owns them, here a's and b's, but not
    // the call of the same name that "b" made with CallLater.
    Scheduler::Cancel("tick");
    EXPECT_TRUE(b->IsCallPending("tick"));
    app.Run(2);
    EXPECT_EQ(TakeJournal(), "a.tick a.tick b.own");
}

TEST_F(SceneTest, ASceneLoadWaitsForTheFramesEndAndSparesKeptNodes) {
    const Handle<Probe> old = Started("a"), kept = Started("k");
    kept->GetNode()->KeepAcrossScenes();
    // Even at half speed the two seconds below would reach 0.5, so its silence shows that the load
    // dropped it although its owner was kept.
    Scheduler::After(kept, "dropped", 0.5f, [&] { kept->Note("never"); });
    Time::SetScale(0.5f);
    Scene::Load("Empty");
    EXPECT_TRUE(old);
    app.Run(2);
    EXPECT_EQ(TakeJournal(), "a.off a.destroy");
    EXPECT_EQ(Scene::Name(), "Empty");
    EXPECT_EQ(Time::Scale(), 0.5f);

    // A scene that is missing leaves the current name in place, records the failure and asks the
    // app to quit.
    Scene::Load("NoSuchScene");
    app.Step();
    EXPECT_EQ(Scene::Name(), "Empty");
    EXPECT_EQ(Platform::Failure(), "scenes/NoSuchScene.json is missing");
    EXPECT_TRUE(Platform::IsQuitRequested());
    expectedErrors = 1;
}

TEST_F(SceneTest, ThePoolReusesACopyWithoutItsRoutinesOrASecondFirstFrame) {
    ObjectPool pool(Node::Create("pool"));
    pool.Add("p", Template::FromJson("p", Value::Parse(R"({"Probe": {}})")), 1);
    Node* first = pool.Spawn("p", kZero, kNoRotation);
    app.Step();
    Probe* probe = first->Get<Probe>();
    probe->StartRoutine(probe->Count());
    pool.Despawn(first);
    // The second return of the same node must change nothing: the journal has a single "p.off".
    pool.Despawn(first);
    EXPECT_EQ(pool.Spawn("p", kUp, kNoRotation), first);
    app.Step();
    // There is no "p.1", as despawning ended the routine, and no second create or first.
    EXPECT_EQ(TakeJournal(), "p.create p.on p.first p.0 p.off p.on");
    EXPECT_NE(pool.Spawn("p", kZero, kNoRotation), first);
}

TEST_F(SceneTest, TemplatesInheritWithParametersAndOverrides) {
    // "each" makes slot_1 and slot_2: ${n} counts from 1 and $i from 0, so the partner slot_2 has
    // size 1. The 5 reaches the inner probe as a parameter, and null removes the node "spare".
    Node* root = Build(R"({"template": "test/base", "with": {"size": 5}, "layer": "UI",
        "overrides": {"inner": {"Probe": {"partner": "slot_2"}}, "spare": null},
        "children": [{"each": 2, "name": "slot_${n}", "Probe": {"size": "$i"}}]})");
    const Probe* inner = root->Require<Probe>("outer/inner");
    EXPECT_EQ(inner->size, 5);
    EXPECT_EQ(inner->partner->size, 1);
    EXPECT_EQ(inner->GetNode()->Layer(), LayerIndex("UI"));
    EXPECT_EQ(root->Find("spare"), nullptr);
}

TEST_F(SceneTest, AMalformedTemplateNamesItsFileAndNode) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"children": [{"name": "arm", "Porbe": {}}]})", "templates/bad.json: arm: unknown component"},
        {R"({"children": [{"name": "arm", "Probe": {"sise": 1}}]})", "arm: Probe has no field \"sise\""},
        {R"({"template": "../scenes/Empty"})", "there is no template"},
        {R"({"template": "test/base", "with": {"sise": 1}})", "test/base.json: unknown parameter"},
        {R"({"overrides": {"leg": {}}})", "leg: there is no such node"},
    };
    for (const auto& [json, message] : cases) {
        try {
            Template::FromJson("bad", Value::Parse(json));
            // Reached only if the bad template was accepted without an error.
            ADD_FAILURE() << json;
        } catch (const Error& error) {
            EXPECT_TRUE(Contains(error.what(), message)) << error.what();
        }
    }
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPose) {
    Node* parent = Build(R"({"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2})");
    Node* child = Build(R"({"position": [3, 2, 3]})");
    child->SetParent(parent);
    // The child lies (2, 0, 0) from the parent. Undoing the turn of 90 degrees gives (0, 0, 2),
    // and the scale of 2 makes that (0, 0, 1). A further 90 degrees swings the offset to (0, 0,
    // -2), hence (1, 2, 1) at the end.
    EXPECT_TRUE(Near(child->LocalPosition(), {0, 0, 1}));
    EXPECT_TRUE(Near(child->Forward(), kForward));
    EXPECT_TRUE(Near(child->WorldScale(), kOne));
    parent->Rotate(Euler(0, 90, 0));
    EXPECT_TRUE(Near(child->Position(), {1, 2, 1}));
}

}  // namespace
