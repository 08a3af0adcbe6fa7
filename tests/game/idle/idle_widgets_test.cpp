#include "engine/assets/template.h"
#include "engine/ui/label.h"
#include "game/expeditions/bars/idle_scene_top_dialog.h"
#include "game/idle/widgets/balance_labels.h"
#include "game/idle/widgets/purchase_amount_widgets.h"
#include "sdk/idle/widgets/generator_grid_item.h"
#include "tests/support/expedition_test.h"

namespace Zund {
namespace {

class IdleWidgets : public ExpeditionTest {
 protected:
  IdleWidgets() {
    Begin();
    LoadTexts();
  }

  Ref<BalanceLabel> MakeLabel(std::string_view type, std::string_view key) {
    const auto json = fmt::format(R"({{"Label": {{}}, "{}": {{"Icon": "@Icon", {}}},
        "children": [{{"name": "Icon", "Image": {{}}}}]}})",
                                  type, key);
    return Build(json)->Get<BalanceLabel>();
  }
  static int Shown(const Ref<BalanceLabel>& label) {
    return Text::ToInt(label->Get<Label>()->GetText()).value();
  }
};

TEST_F(IdleWidgets, APausedBalanceCountsUpWhileItPulsesAndThenFollowsAgain) {
  const auto label = MakeLabel("ZundCurrencyLabel", R"("CurrencyKey": "soft")");
  label->DisableAutoUpdate();
  GiveCurrency("soft", 100);
  EXPECT_EQ(Shown(label), 0);

  label->UpdateLabelAnimated(0.5f);
  label->EnableAutoUpdate();
  GiveCurrency("hard", 5);
  float largest = 1;
  for (int frame = 0; frame < 6; ++frame) {
    Step();
    largest = std::max(largest, label->GetNode()->LocalScale().x);
  }
  EXPECT_THAT(Shown(label), testing::AllOf(testing::Gt(0), testing::Lt(100)));
  EXPECT_GT(largest, 1);

  GiveCurrency("soft", -30);
  RunFor(1);
  EXPECT_EQ(Shown(label), 70);
  EXPECT_FLOAT_EQ(label->GetNode()->LocalScale().x, 1);
}

TEST_F(IdleWidgets, ThePointsFollowPurchasesAndANewExpedition) {
  const auto label = MakeLabel("ZundResourceLabel", R"("ResourceKey": "points")");
  EXPECT_EQ(Shown(label), 25);
  Generators().PurchaseGenerator("A_1", 1, false);
  EXPECT_EQ(Shown(label), 5);
  Expeditions().CompleteExpedition({});
  EXPECT_EQ(Shown(label), 35);
}

TEST_F(IdleWidgets, TheWidgetOfACompletedExpeditionsSiteGoesQuiet) {
  const auto widget = Instantiate("idle/GeneratorGridItem")->Get<GeneratorGridItem>();
  widget->PopulateGeneratorGridItem(Generators().GetGeneratorByName("A_1"));
  widget->PurchaseQuantityChanged(-2);
  Expeditions().CompleteExpedition({});
  Step();

  EXPECT_FALSE(widget->PurchaseGenerator());
  EXPECT_EQ(Points(), 35);
}

TEST_F(IdleWidgets, TheMultibuySwitchFlipsAtStartUnlessThePlayerTurnedItOff) {
  int flips = 0;
  for (int start = 0; start < 2; ++start) {
    const Ref<Node> knob = Build(R"({"Button": {}, "MultibuyToggleButton": {"Button": "@"}})");
    LaunchOwner().Listen(knob->Get<MultibuyToggleButton>()->OnToggle, [&] { ++flips; });
    Step();
    EXPECT_EQ(flips, 1);
    Player().SetFlag("PurchaseAmountIndex", false, MAIN);
  }
}

TEST_F(IdleWidgets, ATemplateMayHoldTheMockupMarker) {
  EXPECT_TRUE(Build(R"({"LoadMockupScene": {}})")->Get<LoadMockupScene>());
}

}  // namespace
}  // namespace Zund
