/*
 * Plays the panel that reveals a transaction's rewards, first as single cards and then as a
 * summary. The fixture builds the panel and a result with a nested part; tests call Reveal, let
 * time run, press buttons and read the cards that have reached full size. The expected texts
 * depend on the animation times, so changing a duration in the template can call for new waiting
 * times here.
 */
#include "sdk/progression/reveal/reveal_panel.h"

#include "engine/assets/template.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "sdk/backend/economy/transaction.h"
#include "sdk/core/errors/error_report_manager.h"
#include "sdk/progression/reveal/base_reveal_grid_item.h"
#include "sdk/progression/reveal/effect_modules.h"
#include "tests/support/interface_test.h"

namespace KolbrinSdk {
namespace {

class RevealPanelTest : public InterfaceTest {
 protected:
  RevealPanelTest() {
    Make<ErrorReportManager>();
    Root = Instantiate("reveal/RevealPanel", CanvasNode);
    // The nested 50 soft is added to the outer 100, so the panel shows one card "soft150" and not
    // two.
    const auto nested = std::make_shared<TransactionResultModel>();
    nested->Currencies["soft"] = 50;
    Result->Currencies["soft"] = 100;
    Result->Items = {std::make_shared<PlayerItemModel>(PlayerItemModel{.Name = "key", .AmountRemaining = 2})};
    Result->CustomResult["part"] = nested;
  }

  void Reveal() { Root->Get<RevealPanel>()->Populate(Result); }
  void Click(const std::string& button) { Root->FindDeep(button)->Get<Button>()->Click(); }
  bool Shows(const std::string& name) { return Root->FindDeep(name)->IsActiveInHierarchy(); }
  // Those of full size.
  std::string CardsIn(const std::string& container) {
    std::string cards;
    for (const auto& card : Root->FindDeep(container)->GetAllInChildren<BaseRevealGridItem>()) {
      // A card that is still growing has a smaller scale and is left out, which lets tests tell a
      // finished card from one under way.
      if (card->GetNode()->LocalScale().x == 1) cards += card->Name->GetText() + card->Amount->GetText();
    }
    return cards;
  }

  Ref<Node> Root;
  std::shared_ptr<TransactionResultModel> Result = std::make_shared<TransactionResultModel>();
};

TEST_F(RevealPanelTest, ShowsEachCardUntilContinueAndThenAllTogether) {
  Reveal();
  RunFor(0.7);
  Click("Next");
  RunFor(3);
  EXPECT_EQ(CardsIn("Single"), "soft150") << "A press while the card grows does not count";
  Click("Next");
  RunFor(1.5);
  EXPECT_EQ(CardsIn("Single"), "key2");
  Click("Next");
  // At this moment the first card of the summary is full and the second still growing. Neither
  // button shows until both are done.
  RunFor(1.1);
  EXPECT_EQ(CardsIn("Summary"), "soft150");
  EXPECT_FALSE(Shows("Next") || Shows("Done"));
  RunFor(0.4);
  EXPECT_EQ(CardsIn("Summary"), "soft150key2");
  EXPECT_TRUE(Shows("Done"));
}

// No frames run between the two presses and the checks, so each skip has to finish its module
// within the call. The second round has no items left and so expects just the currency.
TEST_F(RevealPanelTest, SkipsEndModulesAtOnceAndASecondRunReusesItsCards) {
  for (const char* expected : {"soft150key2", "soft150"}) {
    Reveal();
    RunFor(0.7);
    Click("SkipCards");
    Click("SkipSummary");
    EXPECT_EQ(CardsIn("Summary"), expected);
    EXPECT_TRUE(Shows("Done"));
    Result->Items.clear();
  }
  // Search::All covers inactive nodes too. Two cards in total mean that the single view, the
  // summary and the second run share them.
  EXPECT_EQ(Root->GetAllInChildren<BaseRevealGridItem>(Search::All).size(), 2u);
}

TEST_F(RevealPanelTest, OneModuleThatCannotInitializeStopsThemAll) {
  // Without a target this module cannot be initialized, and the modules before it must not start
  // either.
  Root->FindDeep("Burst")->Get<ScaleRectTransformWithTween>()->TargetRectTransform = nullptr;
  Reveal();
  RunFor(2);
  ExpectError("Fail module behavior initialization");
  EXPECT_TRUE(Shows("Done")) << "An earlier module would have hidden it";
}

}  // namespace
}  // namespace KolbrinSdk
