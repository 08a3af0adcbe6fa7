/*
 * Writes small JSON templates into the test content and checks what comes of instantiating,
 * cloning, loading and checking them. TestBell is the probe: its fields cover a node reference,
 * plain values, a template asset, a scene name and a wired event, so that each kind of value can
 * be merged, copied or got wrong. The fixture writes Belfry before each test, and the tests use it
 * inside other templates or load it by key.
 */
#include "engine/assets/template.h"

#include "engine/assets/content_check.h"
#include "tests/support/engine_test.h"

namespace Engine {
namespace {

using testing::HasSubstr;

class TestBell final : public Component {
 public:
  static void Describe(Fields<TestBell>& fields) {
    // RefersTo speaks of the field named just before it, so it is Tower whose text is checked
    // against the scenes. Rope is the one field an author must give.
    fields.Required("Rope", &TestBell::Rope)
        .Optional("Pitch", &TestBell::Pitch)
        .Optional("Loud", &TestBell::Loud)
        .Optional("Echo", &TestBell::Echo)
        .Optional("Tower", &TestBell::Tower)
        .RefersTo("scene")
        .Optional("OnRung", &TestBell::OnRung)
        .Action("Tune", &TestBell::Tune);
  }
  void Tune(int pitch) { Pitch = pitch; }

  Ref<Node> Rope;
  int Pitch = 0;
  bool Loud = true;
  Asset<Template> Echo;
  std::string Tower;
  WiredEvent<int> OnRung;
};
REGISTER_TYPE(TestBell);

class TemplateTest : public EngineTest {
 protected:
  TemplateTest() {
    // The reference "@Rope" gives only a name and still finds the node below Frame. Dust is there
    // to be removed or switched off.
    WriteContent("templates/test/Belfry.json", R"({
        // A comment.
        "size": [100, 50], "TestBell": {"Rope": "@Rope", "Pitch": 3},
        "children": [{"name": "Frame", "children": [{"name": "Rope"}, {"name": "Dust"}]}]})");
  }
};

TEST_F(TemplateTest, UseMergesOverridesAndEachCopyRefersToItsOwnNodes) {
  WriteContent("lists/test/b.json", R"([{"name": "Third"}, {"name": "Fourth"}])");
  // The second use changes Belfry in three ways: by its own fields, by a child called Frame, which
  // merges with Belfry's Frame instead of standing beside it, and by "set", which reaches inner
  // nodes by path and removes one with null.
  WriteContent("templates/test/Chapel.json", R"({"size": [500, 500], "layer": 5, "children": [
      {"use": "test/Belfry"},
      {"name": "Second", "use": "Belfry", "anchor": "fill-x", "TestBell": {"Loud": false},
       "children": [{"name": "Frame", "active": false}, {"name": "Flag"}],
       "set": {"Rope": {"at": [1, 2]}, "Frame/Dust": null}},
      {"$include": "lists/test"}]})");
  const Ref<Node> chapel = Instantiate("Chapel");
  const Ref<TestBell> second = chapel->Find("Second")->Get<TestBell>();
  EXPECT_EQ(chapel->Find("Belfry")->Get<TestBell>()->Rope->Path(), "Chapel/Belfry/Frame/Rope");
  EXPECT_EQ(second->Rope->Path(), "Chapel/Second/Frame/Rope");
  EXPECT_EQ(second->Rope->AnchoredPosition(), Vec2(1, 2));
  // Layer and activity come from above: only the root sets layer 5, and only Frame is inactive,
  // not Rope itself.
  EXPECT_EQ(second->Rope->Layer(), 5);
  EXPECT_FALSE(second->Rope->IsActiveInHierarchy());
  EXPECT_EQ(second->Pitch, 3);
  EXPECT_FALSE(second->Loud);
  // The anchor takes the width from the parent, 500, while the height stays Belfry's own 50.
  EXPECT_EQ(second->GetNode()->Size(), Vec2(500, 50));
  EXPECT_TRUE(chapel->Find("Second/Flag"));
  EXPECT_FALSE(chapel->Find("Second/Frame/Dust"));
  // The include is replaced by the two nodes of the list, so the children are Belfry, Second,
  // Third and Fourth.
  EXPECT_EQ(chapel->Child(3)->Name(), "Fourth");
}

TEST_F(TemplateTest, WiredActionsRunAlsoInAClone) {
  const Ref<Node> original =
      Build(R"json({"use": "Belfry", "children": [{"name": "Small", "TestBell": {"Rope": "@",
      "OnRung": ["TestBell.Tune", "@Template:TestBell.Tune(9)", "@Dust:Node.SetActive(false)"]}}]})json");
  const Ref<Node> copy = original->Clone(nullptr);
  const Ref<TestBell> small = copy->Find("Small")->Get<TestBell>();
  // The action without an argument takes the raised 4, while the fixed argument puts 9 into the
  // root's bell. The original must keep its 3, or the clone's actions would still point at the
  // nodes they were copied from.
  small->OnRung.Raise(4);
  EXPECT_EQ(small->Pitch, 4);
  EXPECT_EQ(copy->Get<TestBell>()->Pitch, 9);
  EXPECT_FALSE(copy->FindDeep("Dust")->IsActiveSelf());
  EXPECT_EQ(original->Get<TestBell>()->Pitch, 3);
}

TEST_F(TemplateTest, LoadsCompleteInALaterFrameAndReleasedAssetsAreForgotten) {
  std::vector<bool> results;
  // One good key, one without a file and one that climbs out of the folder. The failing ones must
  // call back too, with null.
  for (const char* key : {"Belfry", "Missing", "../../theme"}) {
    Assets::Load<Template>(LaunchOwner(), key, [&](auto loaded) { results.push_back(loaded != nullptr); });
  }
  EXPECT_TRUE(results.empty());
  Step();
  EXPECT_THAT(results, testing::ElementsAre(true, false, false));
  EXPECT_TRUE(Assets::IsLoaded<Template>("Belfry"));
  // The callback kept only a bool, so nothing holds the template any longer and it may go.
  Assets::ReleaseUnused();
  EXPECT_FALSE(Assets::IsLoaded<Template>("Belfry"));
}

TEST_F(TemplateTest, TheCheckNamesFileNodeAndFieldOfEveryMistake) {
  WriteContent("templates/test/Wrong.json", R"({"children": [{"name": "A", "anchor": "middle", "Gong": {},
      "TestBell": {"Colour": 1, "Echo": "Nowhere", "Tower": "Babel", "OnRung": "TestBell.Crack"}},
      {"name": "B", "TestBell": {"Rope": "@Ladder"}, "Image": {"sprite": "UI/none"}},
      {"name": "C", "AudioSource": {"clip": "hush"}, "Model": {"model": "cast/nobody"}}]})");
  WriteContent("templates/test/Loop.json", R"({"children": [{"use": "Loop"}]})");
  // Only the first content folder stays, and the relaunch starts the engine with it. It has to be
  // the folder that WriteContent fills, as the check must still find Wrong and Loop.
  Options.ContentFolders.resize(1);
  Relaunch();
  const Problems problems = ContentCheck::Run();
  for (const char* expected : {
           "templates/test/Wrong.json: Wrong/A: anchor: unknown anchor 'middle'",
           "Wrong/A: 'Gong' is neither",
           "Wrong/A: TestBell.Colour: unknown field",
           "Wrong/A: TestBell.Rope: a required field",
           "Wrong/A: TestBell.Echo: there is no template 'Nowhere'",
           "Wrong/A: TestBell.Tower: there is no scene 'Babel'",
           "Wrong/A: TestBell.OnRung: TestBell describes no action 'Crack'",
           "Wrong/B: TestBell.Rope: no node's path ends in 'Ladder'",
           "Wrong/B: Image.sprite: There is no sprite \"UI/none\"",
           "Wrong/C: AudioSource.clip: There is no sound 'hush'",
           "Wrong/C: Model: models/cast/nobody.json",
           "'Loop' uses itself",
       }) {
    // Each text need only be part of some line, so neither the order nor further problems matter.
    EXPECT_THAT(problems.Lines(), testing::Contains(HasSubstr(expected)));
  }
  // The game's own checks miss the shipped content here.
  Logged.Errors.clear();
}

}  // namespace
}  // namespace Engine
