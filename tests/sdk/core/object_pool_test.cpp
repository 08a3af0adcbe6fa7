/*
 * Checks what a pool hands out, takes back and refuses, and how borrowers return what they took.
 * The fixture builds one pool over small templates; the tests take nodes into Parent and give them
 * back with PoolObject. A returned node's identity and its restored state show whether it was
 * reused. The last test asks the same of lists lent by reference.
 */
#include "sdk/core/pools/object_pool.h"

#include "engine/ui/canvas.h"
#include "sdk/core/layout/layout_pools.h"
#include "sdk/core/pools/floating_text.h"
#include "sdk/core/widgets/info_bubbles.h"
#include "tests/support/engine_test.h"

namespace KolbrinSdk {
namespace {

class ObjectPoolTest : public EngineTest {
 protected:
  ObjectPoolTest() {
    WriteContent("templates/Peg.json", R"({"scale": 2, "at": [3, 4]})");
    WriteContent("templates/Sheet.json", R"({"Canvas": {}})");
    Pool = Build(R"({"InfoBubbleManager": {"Pool": "@"}, "ObjectPool": {"ObjectPoolAssets": [
        {"AssetReference": "Peg", "AmountToSpawn": 1}, {"AssetReference": "Sheet"}, {"AssetReference": "Lost", "AmountToSpawn": 1},
        {"AssetReference": "shell/RisingText"}, {"AssetReference": "shell/InfoBubble"}]}})")
               ->Get<ObjectPool>();
    Step(3);
  }

  Ref<ObjectPool> Pool;
  Ref<Node> Parent = Node::Create("Parent");
};

TEST_F(ObjectPoolTest, ReusesFreeInstancesAndMakesMoreAtOnce) {
  const Ref<Node> first = Pool->GetObjectForType("Peg", Parent);
  EXPECT_FALSE(first->IsActiveSelf());
  const Ref<Node> second = Pool->GetObjectForType("Peg", Parent);
  second->SetLocalScale(9);
  EXPECT_TRUE(Pool->PoolObject(second));
  EXPECT_FALSE(Pool->PoolObject(second));
  EXPECT_FALSE(Pool->PoolObject(Parent));

  // Take prefers the returned node to a new one, switches it on and undoes the scale of 9, back to
  // the template's 2. GetObjectForType above left its node inactive.
  EXPECT_EQ(Pool->Take("Peg", Parent), second);
  EXPECT_TRUE(second->IsActiveSelf());
  EXPECT_EQ(second->LocalScale(), Vec3(2));
  // Lost has no template here: GetObjectForType answers with null, while Take throws.
  EXPECT_FALSE(Pool->GetObjectForType("Lost", Parent));
  EXPECT_ANY_THROW(Pool->Take("Lost", Parent));
}

TEST_F(ObjectPoolTest, ParksACanvasByDisablingItAndForgetsDestroyedInstances) {
  const Ref<Canvas> sheet = Pool->Take<Canvas>("Sheet", Parent);
  Pool->PoolObject(sheet, false);
  EXPECT_TRUE(sheet->IsActiveSelf());
  EXPECT_FALSE(sheet->IsEnabled());
  // The sheet goes down with the parent it was taken into, so the pool must make another rather
  // than hand out the dead one.
  Parent->Destroy();
  Step();
  EXPECT_TRUE(Pool->Take<Canvas>("Sheet", nullptr));
}

TEST_F(ObjectPoolTest, ReportsToALoaderThatComesLate) {
  bool reported = false;
  LaunchOwner().Listen(Pool->OnFinishedLoading, [&] { reported = true; });
  Pool->StartLoading();
  EXPECT_TRUE(reported);
}

TEST_F(ObjectPoolTest, ServesCopiesOfANode) {
  Pool->AddObjectToPool(Node::Create("Original"));
  EXPECT_TRUE(Pool->PoolObject(Pool->Take("Original", Parent)));
}

TEST_F(ObjectPoolTest, FloatingTextsAndBubblesGiveThemselvesBack) {
  Pool->Take<FloatingText>("RisingText", Parent)->InitializeFloatingText("+1", Pool);
  InfoBubbleManager& bubbles = *InfoBubbleManager::Instance;
  EXPECT_TRUE(bubbles.TriggerInfoBubble("InfoBubble", "hint", Parent, "Hello", {0, 9}));
  EXPECT_FALSE(bubbles.TriggerInfoBubble("InfoBubble", "hint", Parent, "Hello", {0, 9}));
  RunFor(2);
  EXPECT_EQ(Parent->ChildCount(), 1);

  // The stay of the bubble before must not end the one that reuses it.
  bubbles.ForceHideInfoBubble("hint", false);
  bubbles.TriggerInfoBubble("InfoBubble", "hint", Parent, "Again", {0, 9});
  // The first bubble lasted more than two seconds, and the second goes within three. Four seconds
  // in, a leftover stay of the first would have ended this one.
  RunFor(2);
  EXPECT_EQ(Parent->ChildCount(), 1);
  RunFor(1);
  EXPECT_EQ(Parent->ChildCount(), 0);
}

TEST_F(ObjectPoolTest, LentListsComeBackEmpty) {
  using Lists = LayoutPools::ListPool<int>;
  std::vector<int>& list = Lists::Get();
  list.push_back(1);
  Lists::Release(list);
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(&Lists::Get(), &list);
  Lists::Release(list);
  // The list was lent again by the second Get, so the first of these releases is valid and the
  // repeat is the one reported.
  Lists::Release(list);
  ExpectError("already released");
}

}  // namespace
}  // namespace KolbrinSdk
