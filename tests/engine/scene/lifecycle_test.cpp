/*
 * Checks when component hooks run, and what survives destruction, a pause, a new launch, a scene
 * change or a clone. HookProbe writes the node's name and the hook into one shared list, and tests
 * compare that list with the expected order. The fixture empties the list at the start, and Heard
 * empties it on each reading, so a check covers what has happened since the last one. Hooks run
 * while a tree is built as well as in steps, which is why some tests call Heard just to discard
 * the early notes.
 */
#include "engine/scene/scenes.h"
#include "tests/support/engine_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;

// Shared by all probes, so it shows the order across nodes. Tests read it directly when they want
// to look without emptying it.
std::vector<std::string> heard;

// Notes each of its hooks.
class HookProbe final : public Component {
 public:
  // Lets JSON link one probe to another with an @ name, which the clone test relies on.
  static void Describe(Fields<HookProbe>& fields) { fields.Optional("Other", &HookProbe::Other); }

  Ref<HookProbe> Other;
  // Runs within the update hook, after the note. It may stay empty, as it does for most probes
  // here.
  Action OnEachUpdate;

 private:
  void Note(std::string_view hook) { heard.push_back(fmt::format("{} {}", NodeName(), hook)); }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override {
    Note("update");
    Call(OnEachUpdate);
  }
  void OnLateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
  void OnApplicationFocus(bool focused) override { Note(focused ? "focus" : "blur"); }
  void OnApplicationQuit() override { Note("quit"); }
};
// Needed for JSON scenes to use HookProbe as a key.
REGISTER_TYPE(HookProbe);

class LifecycleTest : public EngineTest {
 protected:
  LifecycleTest() { heard.clear(); }
  // Returns the notes and leaves the list empty in one go.
  static std::vector<std::string> Heard() { return std::exchange(heard, {}); }
};

TEST_F(LifecycleTest, AllComponentsAreCreatedThenEnabledThenStartedInFileOrder) {
  const Ref<Node> root = Build(R"({"name": "A", "HookProbe": {}, "children": [
      {"name": "Off", "active": false, "HookProbe": {}}, {"name": "B", "HookProbe": {}}]})");
  // Creation reaches the inactive node too, and is complete for the whole tree before the first
  // enable. Off gets no enable.
  EXPECT_THAT(Heard(), ElementsAre("A create", "Off create", "B create", "A enable", "B enable"));
  Step();
  EXPECT_THAT(Heard(), ElementsAre("A start", "B start", "A update", "B update", "A late", "B late"));

  root->SetActive(false);
  EXPECT_THAT(Heard(), ElementsAre("A disable", "B disable"));
  root->Find("Off")->SetActive(true);
  Step();
  // Off is active itself now, but its parent is not, so nothing is called until the root comes
  // back.
  EXPECT_THAT(Heard(), testing::IsEmpty());
  root->SetActive(true);
  EXPECT_THAT(Heard(), ElementsAre("A enable", "Off enable", "B enable"));
  Step();
  // Start comes once in a component's life. A had its own in the first round, whereas Off is
  // enabled for the first time.
  EXPECT_EQ(std::ranges::count(heard, "A start"), 0);
  EXPECT_EQ(std::ranges::count(heard, "Off start"), 1);
}

TEST_F(LifecycleTest, DestructionWaitsForTheEndOfTheFrameAndTurnsRefsFalse) {
  const Ref<HookProbe> probe = Make<HookProbe>("A");
  const Ref<Node> child = Node::Create("Child", probe->GetNode());
  probe->OnEachUpdate = [&] { probe->GetNode()->Destroy(); };
  Heard();
  Step();
  // The node asks for its end during update, yet the late hook still runs in that frame. Disable
  // and destroy follow at its end.
  EXPECT_THAT(Heard(), ElementsAre("A start", "A update", "A late", "A disable", "A destroy"));
  EXPECT_FALSE(probe);
  // The child goes with its parent. Its Ref turns false, and using it throws instead of reaching a
  // dead node.
  EXPECT_FALSE(child);
  EXPECT_THROW(child->Name(), std::logic_error);
}

TEST_F(LifecycleTest, AFailingHookIsLoggedAndTheFrameGoesOn) {
  // Calling through an empty Ref throws inside A's update. B comes after A, so its note shows that
  // the frame was not cut short.
  Make<HookProbe>("A")->OnEachUpdate = [] { Ref<Node>()->Destroy(); };
  Make<HookProbe>("B");
  Step();
  EXPECT_THAT(heard, testing::Contains("B update"));
  ExpectError("Ref<Node> that is not set");
}

TEST_F(LifecycleTest, GameTimeIsCappedAndStandsStillInTheBackground) {
  Make<HookProbe>("A");
  App().Step(5);
  // A step of 5 seconds moves game time by a third of a second at most.
  EXPECT_NEAR(Time::Game(), 1.0 / 3, 1e-6);
  const int64_t wall = Time::UnixSeconds();
  Heard();
  App().Pause();
  App().Step(40);
  App().Resume(60);
  App().Step(0);
  // The long step during the pause calls no update; the one after Resume does. Focus is lost
  // before the pause and regained before the resume.
  EXPECT_THAT(Heard(), ElementsAre("A blur", "A pause", "A focus", "A resume", "A update", "A late"));
  EXPECT_NEAR(Time::Game(), 1.0 / 3, 1e-6);
  // Real time counts everything, 5 + 40 + 60, while the wall clock was noted after the first 5 and
  // so moves by 100.
  EXPECT_DOUBLE_EQ(Time::Real(), 105);
  EXPECT_EQ(Time::UnixSeconds(), wall + 100);
}

TEST_F(LifecycleTest, QuitLetsPostedWorkFinishButNotForEver) {
  int rounds = 0;
  // Posts itself again each time it runs, so the queue never empties. Quit has to run many rounds
  // and still return.
  const Action again = [&] {
    ++rounds;
    LaunchOwner().Post(again);
  };
  LaunchOwner().Post(again);
  Make<HookProbe>("A");
  App().Quit();
  EXPECT_THAT(heard, testing::Contains("A quit"));
  EXPECT_GT(rounds, 10);
}

TEST_F(LifecycleTest, ALaunchLeavesNothingToTheNext) {
  struct Tally {
    int Count = 0;
  };
  // Being static, the event outlives the launch. Its listener goes only if the launch's owner
  // drops it.
  static Event<> event;
  LaunchState<Tally>().Count = 3;
  Services::Bind<Tally>(std::make_shared<Tally>());
  LaunchOwner().Listen(event, [] {});
  Time::SetScale(0);
  Relaunch();
  EXPECT_EQ(LaunchState<Tally>().Count, 0);
  EXPECT_THROW(Services::Get<Tally>(), std::logic_error);
  EXPECT_FALSE(event.HasListeners());
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(LifecycleTest, ScenesLoadLaterReplaceEachOtherAndSpareKeptNodes) {
  WriteContent("scenes/One.json", R"({"children": [{"name": "Kept"}, {"name": "A", "HookProbe": {}}]})");
  WriteContent("scenes/extra/Two.json", R"({"children": [{"name": "B", "HookProbe": {}}]})");
  std::vector<Ref<Node>> nodes;
  const SceneHandle one = Scenes::Load(LaunchOwner(), "One", SceneMode::Single,
                                       [&](SceneHandle scene) { nodes = scene.TopNodes(); });
  // Load merely takes the request; the work happens in later frames.
  EXPECT_EQ(one.Progress(), 0);
  RunUntil([&] { return one.IsLoaded(); });
  ASSERT_EQ(nodes.size(), 2u);
  nodes[0]->KeepAcrossScenes();

  std::vector<std::string> seenOnCompletion;
  SceneHandle added = Scenes::Load(LaunchOwner(), "extra/Two", SceneMode::Additive, [&](SceneHandle scene) {
    for (const Ref<Node>& top : scene.TopNodes()) seenOnCompletion.push_back(top->Name());
    // Copies the notes at the moment of completion. Checking them after the wait could let in
    // hooks from later in that frame.
    seenOnCompletion.insert(seenOnCompletion.end(), heard.begin(), heard.end());
  });
  Heard();
  RunUntil([&] { return added.IsLoaded(); });
  // Its nodes exist and are enabled, but have not started.
  EXPECT_EQ(seenOnCompletion.at(0), "B");
  EXPECT_THAT(seenOnCompletion, testing::Contains("B enable"));
  EXPECT_THAT(seenOnCompletion, testing::Not(testing::Contains("B start")));
  // An added scene does not become the active one, and the probes of both are found.
  EXPECT_EQ(Scenes::ActiveName(), "One");
  EXPECT_EQ(Scenes::FindAll<HookProbe>().size(), 2u);
  added.Unload();
  // Unloading destroys nodes, and that waits for the end of a frame.
  Step();
  EXPECT_EQ(Scenes::FindAll<HookProbe>().size(), 1u);

  Scenes::Load(LaunchOwner(), "extra/Two", SceneMode::Single);
  // The active name is the last part of the path, without its folder.
  RunUntil([] { return Scenes::ActiveName() == "Two"; });
  // The kept node survives the change, while its sibling and the handle of the replaced scene turn
  // false.
  EXPECT_TRUE(nodes[0]);
  EXPECT_FALSE(nodes[1]);
  EXPECT_FALSE(one);
}

TEST_F(LifecycleTest, AWrongSceneLeavesThePresentOneStanding) {
  WriteContent("scenes/Wrong.json", R"({"children": [{"name": "A", "NoSuchThing": {}}]})");
  const Ref<Node> present = Node::Create("Present");
  // Starts empty, which tells a callback that reported failure from one that was not called.
  std::optional<bool> loaded;
  Scenes::Load(LaunchOwner(), "Wrong", SceneMode::Single,
               [&](SceneHandle scene) { loaded = scene.IsLoaded(); });
  Step(3);
  EXPECT_EQ(loaded, false);
  // Single mode would replace the present scene, but a scene that fails to load must not remove
  // anything.
  EXPECT_TRUE(present);
  ExpectError("scenes/Wrong.json: A: 'NoSuchThing'");
}

TEST_F(LifecycleTest, ACloneRefersToItsOwnNodesAndSharesOutsideOnes) {
  const Ref<Node> root = Build(R"({"children": [{"name": "Outside", "HookProbe": {}},
      {"name": "Card", "at": [3, 4], "HookProbe": {"Other": "@Inner"}, "children": [
        {"name": "Inner", "HookProbe": {"Other": "@Outside", "enabled": false}}]}]})");
  const Ref<Node> copy = root->Find("Card")->Clone(root);
  const Ref<HookProbe> inner = copy->Find("Inner")->Get<HookProbe>();
  // A reference to a node inside the copied tree is turned to that node's copy. The next one
  // points outside the tree and stays on the original.
  EXPECT_EQ(copy->Get<HookProbe>()->Other, inner);
  EXPECT_EQ(inner->Other->GetNode(), root->Find("Outside"));
  EXPECT_FALSE(inner->IsEnabled());
  EXPECT_EQ(copy->AnchoredPosition(), Vec2(3, 4));
}

}  // namespace
}  // namespace Engine
