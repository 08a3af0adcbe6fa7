/*
 * Drives the token exchange tab with play scripts that list the taps and the texts expected on the
 * screen. The fixture first gives the tokens and then opens the tab, so each test starts from the
 * same cards: item 0 holds 3 tokens and item 1 holds 9. Two tests also find the open dialog among
 * the scenes and call it directly.
 */
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "game/liveops/shop/confirmation_purchase_dialog.h"
#include "game/runners/exchange/runner_tokens_exchange_dialog.h"
#include "game/runners/roster/runners_manager.h"
#include "sdk/backend/economy/item_transaction.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/core/localization/localization.h"
#include "tests/support/game_test.h"

namespace Zund {
namespace {

// A rare token costs 5 common ones; the player holds 3 of Wren's and 9 of Pip's.
class TokenExchangeTest : public GameTest {
 protected:
  void SetUp() override {
    Play("include common/arrive.play");
    ItemTransaction("token_Wren_Tallow", 3).ApplyTransaction("", false);
    ItemTransaction("token_Pip_Barley", 9).ApplyTransaction("", false);
    RunnersManager::Instance->ClearRewardedRunners();
    // Ending on 0/5 means that a test begins with the tab open, nothing chosen and one rare token
    // as the goal.
    Play("tap BottomBar/Runners\ntap ExchangeTab\nuntil text Collected/Text 0/5");
  }
  // Adds up the balances of all runners of one rarity, so a test need not know whose rare token
  // the exchange pays out.
  static int Tokens(RarityType rarity) {
    int held = 0;
    for (const auto& runner : RunnersManager::Instance->Runners) {
      if (runner->Rarity == rarity)
        held += PlayerManager::Instance->GetItemBalance("token_" + runner->RunnerName, "MainGame");
    }
    return held;
  }
};

// Plus raises the goal to two tokens, so 10 are needed: Pip's card gives all 9 and Wren's the
// missing 1. Minus brings the need back to 5, which Pip's tokens, chosen first, cover alone, so
// Wren's 1 is released along with 4 of Pip's.
TEST_F(TokenExchangeTest, TheFirstChosenAreUsedUpAndThoseNoLongerNeededAreReleased) {
  Play(R"(expect disabled Minus
          tap Plus
          tap Tokens/RunnerTokenGridItem[1]
          expect text Collected/Text 9/10
          expect disabled RunnerTokensExchangeDialog/Exchange
          tap Tokens/RunnerTokenGridItem[0]
          expect text Tokens/RunnerTokenGridItem[0]/Text 1/3
          tap Minus
          expect text Tokens/RunnerTokenGridItem[0]/Text 0/3
          expect text Tokens/RunnerTokenGridItem[1]/Text 5/9
          expect gone Tokens/RunnerTokenGridItem[0]/Chosen
          drag Rarities/Epic Rarities/Rare
          until visible Tokens/Empty
          expect text Collected/Text 0/6)");
}

// A quick double tap on a runner's tokens chooses them once, wherever on the card it lands, and one on the
// chosen card releases them once; a tap a moment later releases them.
TEST_F(TokenExchangeTest, ADoubleTapOnTokensChoosesThemOnceAndOneOnTheChosenCardReleasesThemOnce) {
  const std::string chosen = R"(expect text Collected/Text 5/5
                                expect visible Tokens/RunnerTokenGridItem[1]/Chosen)";
  const std::string released = R"(expect text Collected/Text 0/5
                                  expect gone Tokens/RunnerTokenGridItem[1]/Chosen)";
  // The release that ends a pass brings the count back to 0/5, so the second spot starts from the
  // same state as the first.
  for (const char* spot : {"", "/Amount"}) {
    SCOPED_TRACE(spot);
    Play(fmt::format("tap twice Tokens/RunnerTokenGridItem[1]{}\nwait 1\n{}", spot, chosen));
    Play("tap twice Tokens/RunnerTokenGridItem[1]/Chosen\nwait 1\n" + released);
  }
  Play("tap Tokens/RunnerTokenGridItem[1]\n" + chosen + "\ntap Tokens/RunnerTokenGridItem[1]/Chosen\n" +
       released);
}

// Auto has 12 tokens to meet a need of 10, but then 3 of Pip's are taken away. With 9 left, the
// confirmation must pay nothing. After Minus the need is 5: Yes pays once and leaves 9 - 5 = 4,
// and the direct call that follows must change neither balance.
TEST_F(TokenExchangeTest, AConfirmationPaysOnceAndOnlyWithTokensThatAreStillHeld) {
  const auto tab = Scenes::FindFirst<RunnerTokensExchangeDialog>();
  Play("tap Plus\ntap Auto");
  ItemTransaction("token_Pip_Barley", -3).ApplyTransaction("", false);
  tab->ExchangeConfirmation();
  EXPECT_EQ(Tokens(RarityType::RARE), 0);

  Play("tap Minus\ntap RunnerTokensExchangeDialog/Exchange\ntap ConfirmationPurchaseDialog/Yes");
  tab->ExchangeConfirmation();
  EXPECT_EQ(Tokens(RarityType::RARE), 1);
  EXPECT_EQ(Tokens(RarityType::COMMON), 4);
}

// The question names whose tokens go, each runner's name and count on one line of the card, whoever she is
// and however many runners give.
TEST_F(TokenExchangeTest, TheQuestionKeepsEachGiversNameAndCountOnOneLine) {
  Play("tap Tokens/RunnerTokenGridItem[1]\ntap RunnerTokensExchangeDialog/Exchange\nuntil visible Question");
  const auto dialog = Scenes::FindFirst<ConfirmationPurchaseDialog>();
  const Ref<Label> question = dialog->GetNode()->FindDeep("Question")->Get<Label>();
  const auto& runners = RunnersManager::Instance->Runners;
  // With a single runner the index below would wrap round to the same one, and the pair would name
  // her twice.
  ASSERT_GE(runners.size(), 2u);
  for (size_t i = 0; i < runners.size(); ++i) {
    const std::string& runner = runners[i]->RunnerName;
    const std::string& other = runners[(i + 1) % runners.size()]->RunnerName;
    // Each runner is tried alone with 5 and as the second of two givers, where 2 + 3 makes the
    // same 5.
    for (const ConfirmationPurchaseDialog::Givers& givers :
         {ConfirmationPurchaseDialog::Givers{{runner, 5}}, {{other, 2}, {runner, 3}}}) {
      dialog->Populate(givers, RarityType::COMMON, 1, RarityType::RARE, {}, {});
      for (const auto& [name, amount] : givers) {
        const std::string giver = fmt::format("{} x{}", Localization::Get(name + "_name"), amount);
        const std::vector<std::string> lines = question->ShownLines();
        SCOPED_TRACE(question->PlainText());
        // If the text broke between a name and its count, no single line would hold both.
        EXPECT_TRUE(std::ranges::any_of(lines, [&](const std::string& line) {
          return Text::Contains(line, giver);
        })) << giver;
      }
    }
  }
}

}  // namespace
}  // namespace Zund
