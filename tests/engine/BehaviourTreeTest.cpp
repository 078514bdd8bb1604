/*
 * Runs small behaviour trees written as JSON and compares what they say, frame by frame. Say tasks
 * append to one shared string, which the helpers empty after reading so that nothing leaks into
 * the next comparison. A tree keeps a pointer to its asset, so the asset has to outlive its use by
 * the tree.
 */
#include "engine/behaviour/TreeBuilder.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

std::string said;

class Say : public Task {
public:
    static void Describe(TaskType<Say>& type) { type.Field("text", &Say::m_text); }

private:
    // Speaks on starting and not on ticking, so a repeated letter means that the task was started
    // again.
    void OnStart() override { said += *m_text; }

    Bound<std::string> m_text;
};

class BehaviourTreeTest : public EngineTest {
protected:
    BehaviourTreeTest() { RegisterTask<Say>("Say"); }

    static TreeAsset Asset(const std::string& root) {
        return TreeBuilder::Read("test", Value::Parse(R"({"root": )" + root + "}"));
    }

    /// What the tree says over some frames, each ending with a bar.
    std::string Play(const std::string& root, int frames) {
        const std::string document = R"({"variables": {"n": 0, "word": "w"}, "root": )" + root + "}";
        const TreeAsset asset = TreeBuilder::Read("test", Value::Parse(document));
        tree->SetAsset(&asset);
        for (int i = 0; i < frames; ++i) {
            app.Step();
            said += '|';
        }
        // The asset is a local of this function, so the tree must let go of it before the return.
        tree->SetAsset(nullptr);
        return std::exchange(said, {});
    }

    // Created before the constructor body registers Say, which is fine as the tree has no asset
    // yet.
    BehaviourTree* tree = Node::Create("unit")->Add<BehaviourTree>();
};

TEST_F(BehaviourTreeTest, CompositesRunInterruptAndRestartTheirChildren) {
    const std::string a = R"({"Say": {"text": "a"}})", b = R"({"Say": {"text": "@word"}})";
    const std::string count = R"({"Add": {"variable": "n", "value": 1}})";
    const std::string third = R"({"Compare": {"variable": "n", "value": 3}})";
    // Take the fourth case: Once says "a" in frame 1 while n becomes 1; in frame 2 n is 2; in
    // frame 3 it reaches 3, Until ends and "w" follows. In frame 4 the sequence starts over, but
    // Once stays silent and n is 4, which gives "a||w||". In the Priority case n reaching 3
    // interrupts the idle second branch, which therefore starts afresh and says "a" again in frame
    // 4.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"Sequence": [)" + a + R"(, "Fail", )" + b + "]}", "a|a|a|a|"},
        {R"({"Selector": ["Fail", )" + a + "," + b + "]}", "a|a|a|a|"},
        {R"({"Sequence": [{"Repeat": {"count": 2, "do": [)" + a + "]}}," + b + "]}", "a|aw|a|aw|"},
        {R"({"Sequence": [{"Once": [)" + a + R"(]}, {"Until": [)" + count + "," + third + "]}," + b + "]}", "a||w||"},
        {R"({"Priority": [{"Sequence": [)" + count + "," + third + "," + b + R"(]}, {"Sequence": [)" + a +
             R"(, "Idle"]}]})",
         "a||w|a|"},
        {R"({"While": {"if": [)" + count + R"(, {"Not": [)" + third + R"(]}], "do": [)" + a + R"(, "Idle"]}})",
         "a|||a|"},
    };
    for (const auto& [root, expected] : cases) EXPECT_EQ(Play(root, 4), expected) << root;
}

TEST_F(BehaviourTreeTest, UnknownTasksFieldsAndVariablesAreErrors) {
    // With no frames to run, the error has to come from building the tree and not from ticking it.
    EXPECT_THROW(Play(R"({"Sequence": ["Sya"]})", 0), Error);
    EXPECT_THROW(Play(R"({"Say": {"txet": ""}})", 0), Error);
    // An unknown variable shows only when the task runs: the text stays empty, the frame still
    // ends with its bar, and one error is expected.
    EXPECT_EQ(Play(R"({"Say": {"text": "@missing"}})", 1), "|");
    expectedErrors = 1;
}

TEST_F(BehaviourTreeTest, OnlyRunningTreesTickAndASwitchedOnTreeTicksAgain) {
    const TreeAsset sayB = Asset(R"({"Say": {"text": "b"}})"), sayC = Asset(R"({"Say": {"text": "c"}})");
    tree->SetAsset(&sayB);
    BehaviourTree* c = Node::Create("c")->Add<BehaviourTree>();
    c->SetAsset(&sayC);

    const auto frame = [&] {
        app.Step();
        return std::exchange(said, {});
    };
    EXPECT_EQ(frame(), "bc");
    c->SetEnabled(false);
    EXPECT_EQ(frame(), "b");
    c->SetEnabled(true);
    // The order matters too: a tree that was switched off and on speaks after the first one again.
    EXPECT_EQ(frame(), "bc");
    c->GetNode()->SetActive(false);
    EXPECT_EQ(frame(), "b");
    c->GetNode()->SetActive(true);
    EXPECT_EQ(frame(), "bc");
}

}  // namespace
