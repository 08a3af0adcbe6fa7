/*
 * Grants rewards and drives the game to see how they are shown: in flights to the top bar, chests,
 * summaries, runner reveals, the missing-resources popup and the task panel. Most tests take the
 * same path: a transaction is applied, which changes the balances, its result goes to a
 * RewardsHelper presentation, and a script waits, taps and reads the screen. So the balance runs
 * ahead of the picture, and the tests compare the two at chosen moments. Callbacks write their
 * names into one shared list, whose content proves the order of presentations and that each ended
 * once. Waits count game time from the step before, so the order of script steps matters.
 */
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw/ui_mesh.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/backend/zund_transactions.h"
#include "game/expeditions/bars/idle_scene_top_dialog.h"
#include "game/expeditions/rules/expeditions_manager.h"
#include "game/idle/widgets/balance_labels.h"
#include "game/progression/dialogs/scene_dialog_manager.h"
#include "game/progression/rewards/chest_animation.h"
#include "game/progression/rewards/no_resources_dialog.h"
#include "game/progression/rewards/reward_flight.h"
#include "game/progression/rewards/reward_pictures.h"
#include "game/progression/rewards/reward_stage.h"
#include "game/progression/rewards/rewards_helper.h"
#include "game/progression/tasks/panel/task_dialog.h"
#include "game/progression/tasks/panel/task_grid_item.h"
#include "game/progression/tasks/task_model.h"
#include "game/progression/tasks/zund_task_manager.h"
#include "game/runners/roster/runners_manager.h"
#include "game/shell/main_canvas.h"
#include "sdk/backend/economy/costs.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/core/formatters/format_helper.h"
#include "sdk/core/panels/panels_events.h"
#include "sdk/idle/modifiers/gameplay_modifier_model.h"
#include "sdk/idle/modifiers/gameplay_modifiers_manager.h"
#include "sdk/idle/resources/resource_manager.h"
#include "sdk/idle/resources/resource_transaction.h"
#include "tests/support/game_test.h"
#include "tools/driver/screen_shapes.h"
#include "tools/driver/screen_view.h"

namespace Zund {
namespace {

using Grant = std::shared_ptr<ITransaction>;

// The name alone tells what kind of goods this is: the tests pass a runner's tokens as "token_"
// and the runner's key, a piece as "artifact_1_part", the whole as "artifact_1".
Grant Item(std::string name, int amount = 1) {
  return std::make_shared<ZundItemTransaction>(std::move(name), amount);
}
Grant Currency(std::string key, int amount) {
  return std::make_shared<ZundCurrencyTransaction>(std::move(key), amount);
}
Grant Several(TransactionList grants) { return std::make_shared<MultipleTransaction>(std::move(grants)); }
// The grant is paid here, before anything is shown, and the returned result is what the
// presentations take. Each call pays again, so a test that shows a result twice must not call this
// twice.
TransactionResultModel Give(TransactionList grants) {
  return Several(std::move(grants))->ApplyTransaction("Test", false);
}

// The fixture is built anew for each test, so Ended starts empty there; a test that runs several
// rounds has to clear it or count on from the round before.
class RewardsTest : public GameTest {
 protected:
  // Every test here, and in the fixture derived from this one, starts where this script leaves the
  // game. An override in a derived fixture would have to call this one first.
  void SetUp() override { Play("include common/arrive.play"); }

  // A callback that notes its name.
  Action Note(std::string name) {
    // The name is copied into the callback, as it runs long after Note has returned. The fixture
    // is held by pointer, so the callback must not outlive the test.
    return [this, name] { Ended.push_back(name); };
  }

  // Waits for the hint and then taps, so that the tap meets the panel when it asks for one. Given
  // "ChestAnimation", it waits for ChestAnimation/TapHint and taps ChestAnimation/Tap.
  void TapWhenAsked(const std::string& panel) {
    Play(fmt::format("until visible {0}/TapHint\ntap {0}/Tap", panel));
  }
  // The modifier is built from JSON, where "$type" chooses its class; the doubled braces are how
  // fmt writes a single one. With a factor of 1.25, a grant of 40 scrolls is shown as "x40 +10".
  void MultiplySoft(double factor) {
    GameplayModifiersManager::Instance->ApplyGameplayModifier(
        FromJson<std::shared_ptr<GameplayModifierModel>>(
            fmt::format(R"({{"$type": "SoftCurrencyMultiplier", "Multiplier": {}}})", factor)));
  }
  int Balance(const std::string& key) { return PlayerManager::Instance->GetCurrencyBalance(key, "MainGame"); }
  Image& Backdrop() { return *AnimationsBackground::Instance->Background; }

  // What the top bar shows of "points", "soft" or "hard", and the real balance as the bar writes it.
  static BalanceLabel& TopBar(const std::string& key) {
    // Any key other than "points" and "soft" gets the label of hard currency, so a misspelt key
    // would be compared with the gems.
    IdleSceneTopDialog& bar = *IdleSceneTopDialog::Instance;
    if (key == "points") return *bar.PointsLabel;
    // The cast gives both arms of the conditional the type BalanceLabel&; the soft and hard labels
    // need not be of one class for it.
    return key == "soft" ? static_cast<BalanceLabel&>(*bar.SoftLabel) : *bar.HardLabel;
  }
  static std::string Shown(const std::string& key) { return TopBar(key).Get<Label>()->GetText(); }
  // Points are a resource and live in another manager than the currencies. The number is written
  // with the label's own formatter, so that Shown and Real can be compared as text even where
  // large numbers are shortened.
  static std::string Real(const std::string& key) {
    const double balance = key == "points" ? ResourceManager::Instance->GetResourceAmount(key)
                                           : PlayerManager::Instance->GetCurrencyBalance(key, "MainGame");
    return FormatHelper::FormatNumber(balance, TopBar(key).NumberFormatterName);
  }

  using Names = std::vector<std::string>;
  // What has called back so far, in order. Comparing the whole list catches a callback that came
  // twice as well as one that came early.
  Names Ended;
};

TEST_F(RewardsTest, PresentationsWaitTheirTurnAndEachCallsBackOnce) {
  // A result with nothing in it calls back before the call returns and takes no place in the
  // queue.
  RewardsHelper::ShowChestReward(TransactionResultModel{}, Note("nothing"), true);
  EXPECT_EQ(Ended, Names{"nothing"});
  EXPECT_FALSE(RewardsHelper::RewardActive());

  // Runs as the first presentation ends, while the summary already waits. What it asks for must
  // line up behind the summary, which is why "third" is expected after "second", though it was
  // asked for from within "first".
  const auto startAnother = [&] {
    Ended.push_back("first");
    RewardsHelper::ShowBottomUiReward(Give({Item("token_Wren_Tallow", 2)}), nullptr, Note("third"));
  };
  RewardsHelper::ShowTopUiReward(Give({Currency("soft", 5)}), nullptr, startAnother);
  RewardsHelper::ShowSummaryReward(Give({Currency("hard", 5)}), Note("second"));
  // The flight needs no tap, but the summary is shown in the chest's panel and stays until it gets
  // one. Right after that tap the queue still counts as active.
  TapWhenAsked("ChestAnimation");
  EXPECT_TRUE(RewardsHelper::RewardActive());
  RunUntil([] { return !RewardsHelper::RewardActive(); });
  EXPECT_EQ(Ended, (Names{"nothing", "first", "second", "third"}));
}

TEST_F(RewardsTest, AFlightOfHardCurrencyLeavesNoLabelBehind) {
  // The labels are held before the grant is made. Otherwise the bar would follow the balance at
  // once, and there would be nothing left for the flight to count in.
  RewardFlight::HoldCurrencyLabels();
  RewardsHelper::ShowTopUiReward(Give({Currency("soft", 100), Currency("hard", 3)}), nullptr, {});
  // Indices start at zero, so exactly three particles are on the screen at 0.7 seconds, and the
  // gems, though paid already, still read 0 until they land.
  Play("wait 0.7\nexpect visible UiParticle[2]\nexpect gone UiParticle[3]\nexpect text TopBar/Hard 0");
  Play("until gone UiParticle[0]\nexpect text TopBar/Hard 3\nexpect text TopBar/Soft 100");

  // Holding the labels and then showing nothing must let go of them again: the scroll granted
  // afterwards, with no presentation, is counted by the bar by itself, 100 + 1 = 101.
  RewardFlight::HoldCurrencyLabels();
  RewardsHelper::ShowTopUiReward(TransactionResultModel{}, nullptr, Note("nothing"));
  EXPECT_EQ(Ended, Names{"nothing"});
  Give({Currency("soft", 1)});
  Play("expect text TopBar/Soft 101");
}

// A task pays cogs beside its scrolls, and a purchase may hold a key beside its gems: the top bar has no
// counter for either, so all of it comes in a chest, a card for each, and the counters follow again.
TEST_F(RewardsTest, WhatTheTopBarCannotCountComesInAChestWithTheRest) {
  const struct {
    TransactionList Grants;
    Names Titles;
    const char* Counter;
  } cases[] = {{{Currency("soft", 40), Currency("gear_currency", 25)}, {"Scrolls", "Cogs"}, "Soft 40"},
               {{Currency("hard", 5), Item("scouting_door_key", 2)}, {"Gems", "Scouting Key"}, "Hard 5"}};
  // Each round goes through a whole chest: one tap opens it, then one tap sends away each titled
  // card, so two titles take three taps. The counter is read after the chest has gone, when the
  // bar must have caught up with the balance.
  for (const auto& [grants, titles, counter] : cases) {
    Ended.clear();
    RewardFlight::HoldCurrencyLabels();
    RewardsHelper::ShowTopUiReward(Give(grants), nullptr, Note("shown"));
    Play("until visible ChestAnimation/TapHint\ntap ChestAnimation/Tap");
    for (const std::string& title : titles) {
      Play("until text RewardGridItem/Title " + title);
      TapWhenAsked("ChestAnimation");
    }
    Play(fmt::format("until gone ChestAnimation\nexpect text TopBar/{}", counter));
    EXPECT_EQ(Ended, Names{"shown"});
  }
}

TEST_F(RewardsTest, AnArtifactComesFirstAndNewRunnersLastInTheirOrder) {
  TransactionResultModel result =
      Give({Item("token_Orrin_Moth"), Item("artifact_1"), Item("token_Hazel_Comb")});
  RewardsHelper::ShowChestReward(result, Note("all"), true);
  // Three grants leave two items here, the tokens of the two runners. The chest then deals two
  // cards, RewardGridItem[1] being the last, and the artifact has its own animation before them.
  EXPECT_EQ(result.Items.size(), 2u);
  Play("until visible ArtifactCraftingAnimation/Part1\ntap ArtifactCraftingAnimation/Tap");
  // The artifact's animation does not count as an active reward, though the callback is still to
  // come. Waiting on RewardActive alone would therefore take this presentation for finished too
  // early.
  EXPECT_FALSE(RewardsHelper::RewardActive());
  TapWhenAsked("ArtifactCraftingAnimation");
  Play(
      "tap ChestAnimation/Skip\nuntil visible RewardGridItem[1]\nexpect gone RewardGridItem[2]\ntap "
      "ChestAnimation/Tap");

  // The reveals come in the order of the grants. The backdrop must stay opaque from one to the
  // next, and the callback must wait for the last, hence the empty list after each tap.
  for (const char* name : {"Orrin Moth", "Hazel Comb"}) {
    Play(fmt::format("until text NewRunnerAnimation/Title {}", name));
    TapWhenAsked("NewRunnerAnimation");
    Play("wait 0.5");
    EXPECT_EQ(Backdrop().Alpha(), 1);
    Play("tap NewRunnerAnimation/Tap");
    EXPECT_TRUE(Ended.empty());
  }
  Play("until gone NewRunnerAnimation\nexpect gone RewardBackdrop");
  EXPECT_EQ(Ended, Names{"all"});
}

// A joining runner's skills are each named on its card within the paper's margin, in type that reads, the
// longest, such as "Production x1.5", on two lines where one would run from edge to edge.
TEST_F(RewardsTest, AJoiningRunnersSkillsAreNamedWithinTheirCards) {
  // Both limits are in units of the reference canvas, so distances measured in pixels are divided
  // by the canvas scale before they are compared: at a scale of 0.5, a gap of 8 pixels counts as
  // 16.
  constexpr float PAPER_MARGIN = 16;
  constexpr float SMALLEST_TYPE = 28;
  // A runner joins once, so each screen has its own.
  const std::pair<Tools::ScreenShape, const char*> reveals[] = {{Tools::USUAL_SCREEN, "token_Jory_Reed"},
                                                                {Tools::TALL_SCREEN, "token_Pip_Barley"}};
  for (const auto& [screen, tokens] : reveals) {
    Game.Options.ScreenSize = screen.Size;
    Game.Options.Notch = screen.Notch;
    // The new shape is set before the restart, so the whole interface is laid out for it from the
    // launch on.
    Game.Quit();
    Game.Launch();
    Play("until visible ExpeditionDialog/Site_1\nuntil gone LoadingScreen/Background");
    RewardsHelper::ShowChestReward(Give({Item(tokens)}), Note("shown"), true);
    Play("tap until NewRunnerAnimation/TapHint 30 ChestAnimation/Tap");
    TapWhenAsked("NewRunnerAnimation");
    Play("wait 0.5");
    for (const char* skill : {"Run", "Site1", "Site2"}) {
      const Ref<Label> caption =
          Tools::ScreenView().Find(fmt::format("NewRunnerAnimation/{}/Caption", skill))->Get<Label>();
      SCOPED_TRACE(fmt::format("{} on {}", caption->GetText(), screen.Name));
      // The box of the letters as drawn, after the label has fitted them, not the box of the label
      // itself. Its corners are in the label's own space and must be brought to the screen before
      // they can be set against the card, which is the caption's parent.
      const Rect letters = caption->FittedRect();
      const float left = LocalToScreen(*caption->GetNode(), letters.Min).x;
      const float right = LocalToScreen(*caption->GetNode(), letters.Max).x;
      const Rect card = ScreenRectOf(*caption->GetNode()->Parent());
      EXPECT_GE((left - card.Min.x) / Canvas::ScaleFactor(), PAPER_MARGIN);
      EXPECT_GE((card.Max.x - right) / Canvas::ScaleFactor(), PAPER_MARGIN);
      EXPECT_GE(caption->FittedFontSize(), SMALLEST_TYPE);
    }
    Play("expect tidy\ntap NewRunnerAnimation/Tap\nuntil gone NewRunnerAnimation");
  }
}

// The card of a runner whom her first tokens bring says that she joins, as the reveal after it does, where a
// count of her tokens against her next tier read as the tokens that she still lacked; one of the crew counts
// them, on a card on its own and among others.
TEST_F(RewardsTest, ATokenCardSaysThatItsRunnerJoinsWhereSheDoesAndCountsTheTokensOfTheCrew) {
  for (const bool summary : {false, true}) {
    SCOPED_TRACE(summary ? "among others" : "on its own");
    // Each round needs a runner who has not joined yet, and the first round's newcomer has joined
    // by the second.
    const std::string newcomer = summary ? "Hazel_Comb" : "Bram_Cobble";
    TransactionResultModel result = Give({Item("token_" + newcomer, 3), Item("token_Wren_Tallow", 5)});
    // Read after the grant, so it already includes the five new tokens. GetTierUpCost gives null
    // for a runner at the top tier; Wren Tallow is below it here.
    const std::string tokens =
        fmt::format("{}/{}", PlayerManager::Instance->GetItemBalance("token_Wren_Tallow", "MainGame"),
                    RunnersManager::Instance->GetTierUpCost("Wren_Tallow")->Amount);
    // One script for both layouts: {0} becomes "RewardGridItem[0]" in the summary, where the
    // newcomer has the first of two cards, and "RewardGridItem" in the chest, where a card stands
    // alone. As the text is not a compile-time constant, fmt takes it only through fmt::runtime.
    const char* joins = R"(expect text {0}/Amount Joins your crew!
                           expect gone {0}/Tokens
                           expect gone {0}/TierUp
                           expect tidy)";
    if (summary) {
      RewardsHelper::ShowSummaryReward(result, {});
      Play("until visible RewardGridItem[1]/Content\nwait 0.6");
      Play(fmt::format(fmt::runtime(joins), "RewardGridItem[0]"));
      // With no bar to fill, her card names what its count counts.
      Play(
          "expect text RewardGridItem[0]/Name 3 Hazel Comb tokens\nexpect text RewardGridItem[1]/Name Wren "
          "Tallow +5");
      Play("expect text RewardGridItem[1]/Tokens/Text " + tokens + "\ntap ChestAnimation/Tap");
    } else {
      RewardsHelper::ShowChestReward(result, {}, true);
      TapWhenAsked("ChestAnimation");
      Play("until text RewardGridItem/Title Bram Cobble\nwait 0.6");
      Play(fmt::format(fmt::runtime(joins), "RewardGridItem"));
      TapWhenAsked("ChestAnimation");
      Play("until text RewardGridItem/Title Wren Tallow\nwait 0.6\nexpect text RewardGridItem/Tokens/Text " +
           tokens);
      TapWhenAsked("ChestAnimation");
    }
    // The title shows the name with spaces where the key has underscores. The reveal follows the
    // cards in both layouts and has to be tapped away before the next round may ask for a chest.
    Play(fmt::format("until text NewRunnerAnimation/Title {}", Text::Replace(newcomer, "_", " ")));
    Play("tap through NewRunnerAnimation/Tap\nuntil gone NewRunnerAnimation");
  }
}

TEST_F(RewardsTest, ARevealNamesTheRunnersRunSkillAndWhatEachOfItsSpecialtySkillsDoes) {
  struct Case {
    const char* name;
    const char* runSkill;
    const char* second;
    const char* third;
  };
  const Case cases[] = {
      {"Hazel Comb", "Burrs", "Production x1.5", "Work speed x1.2"},
      {"Fenn Sprocket", "Clear the Way", "Production x1.5", "Level prices x0.8"},
  };
  // Shown without a chest: the two reveals follow each other, and the one callback comes after the
  // second.
  RewardsHelper::ShowNewRunnerReward(Give({Item("token_Hazel_Comb"), Item("token_Fenn_Sprocket")}),
                                     Note("both"), true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Play(fmt::format("until text NewRunnerAnimation/Title {}", c.name));
    TapWhenAsked("NewRunnerAnimation");
    Play(fmt::format(
        "expect text NewRunnerAnimation/Run/Caption {}\nexpect text NewRunnerAnimation/Site1/Caption {}\n"
        "expect text NewRunnerAnimation/Site2/Caption {}",
        c.runSkill, c.second, c.third));
    // The first tap answers the hint and leaves the reveal up, so its captions can still be read;
    // this second one, half a second later, sends it away.
    Play("wait 0.5\ntap NewRunnerAnimation/Tap");
  }
  Play("until gone NewRunnerAnimation");
  EXPECT_EQ(Ended, Names{"both"});
}

TEST_F(RewardsTest, AChestClosesOnceHoweverFastItIsTapped) {
  // The second round shows that a chest closed in haste can be used again. Ended is not cleared
  // between them, so its length must be 1 after the first round and 2 after the second.
  for (int round = 1; round <= 2; ++round) {
    RewardsHelper::ShowChestReward(
        Give({Currency("soft", 5), Currency("hard", 5), Item("artifact_1_part", 5)}), Note("chest"), true);
    Play("until visible ChestAnimation/Skip");
    const auto panel = MainCanvas::Instance->GetNode()->GetInChildren<ChestAnimation>();
    // The tap is made inside the condition, so it is repeated at every check, more often than a
    // finger could, and through every stage of the chest, until the reward is over or 2.5 seconds
    // have passed.
    RunUntil(
        [&] {
          panel->InvokeAction("OnTap", {});
          return !RewardsHelper::RewardActive();
        },
        2.5);
    // Skipping a chest that has closed already must neither bring its cards back nor call back a
    // second time, which the count below would show.
    panel->SkipAll(false);
    Play("wait 1\nexpect gone RewardGridItem\nexpect gone RewardBackdrop");
    EXPECT_EQ(Count(Ended), round);
  }
}

// The back key does what a tap would at that moment, and however it is pressed, once at each hint, twice in a
// row or on every frame, each card of a chest is on the screen with its name and amount before the chest
// closes, once, and what it holds is paid.
TEST_F(RewardsTest, TheBackKeyShowsEveryCardOfAChestOnce) {
  // What each case must see, as title and amount joined by a space, in the order of the grants. A
  // card passed over, shown twice or shown without its amount makes the lists differ.
  const Names all{"Scrolls x30", "Gems x2", "Wren Tallow Runner tokens x3", "Scouting Key x2"};
  constexpr double SMOOTH = 1.0 / 30;
  // At 0.7 seconds a frame, a whole stage of an animation may pass between two frames, so a chest
  // that relied on seeing each stage drawn would lose cards.
  constexpr double SLOW = 0.7;
  const struct {
    const char* Name;
    double Frame;
    // Whether to press the key in this frame, given the frames since the chest came and since a hint showed.
    std::function<bool(int frame, int sinceHint)> Press;
  } cases[] = {
      {"at each hint", SMOOTH, [](int, int sinceHint) { return sinceHint == 0; }},
      {"twice at each hint", SMOOTH, [](int, int sinceHint) { return sinceHint == 0 || sinceHint == 1; }},
      {"on every frame", SMOOTH, [](int, int) { return true; }},
      {"on every other frame", SMOOTH, [](int frame, int) { return frame % 2 == 0; }},
      {"as the chest falls, then at each hint", SMOOTH,
       [](int frame, int sinceHint) { return frame == 3 || sinceHint == 0; }},
      {"as the chest opens, then at each hint", SMOOTH,
       [](int frame, int sinceHint) { return frame == 30 || sinceHint == 0; }},
      {"at each hint, on a slow device", SLOW, [](int, int sinceHint) { return sinceHint == 0; }},
      {"on every frame, on a slow device", SLOW, [](int, int) { return true; }},
      {"on every other frame, on a slow device", SLOW, [](int frame, int) { return frame % 2 == 0; }},
  };
  // A chest skipped while its first card grows leaves that card in the pool at part of its size.
  RewardsHelper::ShowChestReward(Give({Currency("soft", 5), Currency("hard", 5)}), {}, true);
  Play(
      "until visible ChestAnimation/TapHint\ntap ChestAnimation/Tap\nuntil visible RewardGridItem\ntap "
      "ChestAnimation/Skip");
  Play("until visible ChestAnimation/TapHint\ntap ChestAnimation/Tap\nuntil gone ChestAnimation");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // Read before the grant below is made, so that the sums at the end prove the goods were paid
    // once, however the chest was closed.
    const int soft = Balance("soft");
    const int hard = Balance("hard");
    RewardsHelper::ShowChestReward(Give({Currency("soft", 30), Currency("hard", 2),
                                         Item("token_Wren_Tallow", 3), Item("scouting_door_key", 2)}),
                                   Note(c.Name), true);
    Names seen;
    int sinceHint = -1;
    // The limit is 30 seconds of game time, whatever the frame: 43 frames at 0.7 seconds, about
    // 900 at a thirtieth. A chest that never closes ends the loop this way and fails the check
    // after it.
    for (int frame = 0; RewardsHelper::RewardActive() && frame * c.Frame < 30; ++frame) {
      // What this frame drew.
      const Tools::ScreenView view;
      const auto titles = view.FindAll("RewardGridItem/Title");
      auto amounts = view.FindAll("RewardGridItem/Amount");
      // A runner's token card has its count in the subtitle, "Runner tokens x3", and no amount.
      if (amounts.empty()) amounts = view.FindAll("RewardGridItem/Subtitle");
      // Frames with no card, or with one leaving as the next arrives, are passed over, as a title
      // could be paired with the wrong amount there.
      if (titles.size() == 1 && amounts.size() == 1) {
        const std::string card =
            titles[0]->Get<Label>()->GetText() + " " + amounts[0]->Get<Label>()->GetText();
        // A card stays for many frames and is noted once. One that comes back after another is
        // noted again, and the comparison with the full list then fails.
        if (seen.empty() || seen.back() != card) seen.push_back(card);
      }
      // -1 while no hint is up, 0 in the first frame that shows one, then counting on. A hint that
      // goes away resets it, so "at each hint" presses once for each.
      sinceHint = view.FindAll("ChestAnimation/TapHint").empty() ? -1 : sinceHint + 1;
      // The key is fed after the screen was read and before the step, so it meets exactly what
      // this frame recorded.
      if (c.Press(frame, sinceHint)) Input::FeedBack();
      Game.Step(c.Frame);
    }
    EXPECT_FALSE(RewardsHelper::RewardActive());
    EXPECT_EQ(seen, all);
    EXPECT_EQ(Balance("soft"), soft + 30);
    EXPECT_EQ(Balance("hard"), hard + 2);
    Play("wait 1\nexpect gone ChestAnimation\nexpect gone RewardBackdrop");
  }
}

// A chest's goods are granted before it opens, but the top bar counts each in only once the chest shows its
// card: each chest of a queue in its turn, whether it is closed by taps, the back key or skip-all, and also
// while the bar is hidden. Until then the counters stand at what they showed.
TEST_F(RewardsTest, TheTopBarCountsInTheGoodsOfEachQueuedChestAsTheirCardsAreShown) {
  // Granted with the labels not held, so the bar takes it up by itself and gives the test a known
  // start.
  Give({Currency("soft", 100), Currency("hard", 10)});
  Play("wait 0.1");
  const auto shown = [] { return Names{Shown("soft"), Shown("hard"), Shown("points")}; };
  ASSERT_EQ(shown(), (Names{"100", "10", "0"}));

  // Both chests are paid before either opens: the balance is already 150 scrolls, 12 gems and 500
  // points while the bar must go on showing 100, 10 and 0.
  RewardsHelper::ShowChestReward(Give({Currency("soft", 30), Currency("hard", 2)}), Note("first"), true);
  RewardsHelper::ShowChestReward(
      Give({Currency("soft", 20), std::make_shared<ResourceTransaction>("points", 500)}), Note("second"),
      true);
  EXPECT_EQ(shown(), (Names{"100", "10", "0"}));

  // The first, opened and closed by the back key at each hint.
  Play("wait 0.25");
  EXPECT_EQ(shown(), (Names{"100", "10", "0"})) << "as the chest falls";
  Play("until visible ChestAnimation/TapHint\nwait 1");
  EXPECT_EQ(shown(), (Names{"100", "10", "0"})) << "while the chest waits to be opened";
  // The 0.6 seconds give the counter time to run up to its new value. Only the scrolls of the card
  // on the screen come in, 100 + 30, while the gems of the next card stay out.
  Play("back\nuntil text RewardGridItem/Title Scrolls\nwait 0.6");
  EXPECT_EQ(shown(), (Names{"130", "10", "0"})) << "at its first card";
  Play("until visible ChestAnimation/TapHint\nback\nuntil text RewardGridItem/Title Gems\nwait 0.6");
  EXPECT_EQ(shown(), (Names{"130", "12", "0"})) << "at its last card";
  Play("until visible ChestAnimation/TapHint\nback");
  RunUntil([&] { return !Ended.empty(); });
  Play("wait 0.6");
  EXPECT_EQ(shown(), (Names{"130", "12", "0"})) << "while the second chest falls";

  // The second, laid out by skip-all while the bar is hidden.
  const Ref<Node> bar = IdleSceneTopDialog::Instance->GetNode();
  // With the bar hidden, its counters cannot be seen to move. What the cards bring in meanwhile
  // must still be there when it is shown again.
  bar->SetActive(false);
  Play("until visible ChestAnimation/Skip\nwait 0.5");
  EXPECT_EQ(shown(), (Names{"130", "12", "0"})) << "while the second chest waits to be opened";
  Play("tap ChestAnimation/Skip\nuntil visible RewardGridItem[1]\nuntil visible ChestAnimation/TapHint");
  Play("tap ChestAnimation/Tap\nuntil gone ChestAnimation");
  EXPECT_EQ(Ended, (Names{"first", "second"}));
  bar->SetActive(true);
  Play("wait 0.6");
  // The scrolls rise by the second chest's 20, from 130 to 150, the gems stay as they were, and
  // the points go from 0 to 500. The loop after it holds each counter against its real balance.
  EXPECT_EQ(shown(), (Names{"150", "12", "500"}));
  for (const char* key : {"soft", "hard", "points"}) EXPECT_EQ(Shown(key), Real(key)) << key;
}

// The floating chest of the mid-game island pays its Sunmarks at the tap that opens it, and the counter
// moves once their card is shown.
TEST_F(RewardsTest, AFloatingChestsSunmarksReachTheCounterWithTheirCard) {
  // The counter's text is remembered just before the tap that pays, then compared three times: as
  // the chest falls, as it waits and just after it is tapped. It may change only with the card, so
  // the text must be remembered before the tap.
  Play(R"(progress progress/midgame.json
          relaunch
          until visible ExpeditionDialog/Overlays
          until gone LoadingScreen/Background
          island chest minor
          wait 1.5
          remember TopBar/Points/Text
          tap ChestAdHocGridItem/Chest
          wait 0.25
          expect unchanged TopBar/Points/Text
          until visible ChestAnimation/TapHint
          wait 1
          expect unchanged TopBar/Points/Text
          tap ChestAnimation/Tap
          wait 1
          expect unchanged TopBar/Points/Text
          until text RewardGridItem/Title Sunmarks
          wait 0.6
          expect changed TopBar/Points/Text)");
  EXPECT_EQ(Shown("points"), Real("points"));
  // Closing the chest must not count the same goods in again, so the counter is held against the
  // balance once more after it has gone.
  Play("until visible ChestAnimation/TapHint\ntap ChestAnimation/Tap\nuntil gone ChestAnimation\nwait 0.6");
  EXPECT_EQ(Shown("points"), Real("points"));
}

TEST_F(RewardsTest, CardsShowTheBonusTheTokensAndTheParts) {
  MultiplySoft(1.25);
  // One piece is in hand before the summary, so the piece in it is the second: the card shows
  // Part2 and not Part3.
  Give({Item("artifact_1_part")});
  RewardsHelper::ShowSummaryReward(
      Give({Currency("soft", 40), Item("token_Wren_Tallow", 500), Item("artifact_1_part"), Item("sun_cog"),
            Item("straw_hat"), Item("scouting_door_key"), Item("artifact_2"),
            std::make_shared<ResourceTransaction>("points", 12345)}),
      {});
  // Index 7 is the eighth card, one for each of the eight grants. A factor of 1.25 adds 10 to the
  // 40 scrolls, and 500 tokens are enough to offer the next tier.
  Play(R"(until visible RewardGridItem[7]
          expect text RewardGridItem[0] x40 +10
          expect visible RewardGridItem[1]/TierUp
          expect visible RewardGridItem[2]/Part2
          expect gone RewardGridItem[2]/Part3)");
}

TEST_F(RewardsTest, EachCardNamesWhatItHoldsAndHowMany) {
  RewardsHelper::ShowChestReward(
      Give({Currency("hard", 25), Item("scouting_door_key", 2), Item("token_Wren_Tallow", 25),
            Item("straw_hat"), Item("map_meadow"), std::make_shared<ResourceTransaction>("points", 500)}),
      {}, true);
  Play("until visible ChestAnimation/TapHint\ntap ChestAnimation/Tap");
  // Two rows with the same title check two parts of one card, so these seven rows describe six
  // cards. An empty Text means that the part must not be shown at all.
  const struct {
    const char* Title;
    const char* Part;
    const char* Text;
  } cards[] = {{"Gems", "Amount", "x25"},
               {"Scouting Key", "Amount", "x2"},
               {"Wren Tallow", "Subtitle", "Runner tokens x25"},
               {"Head gear found", "Rarity", "Common"},
               {"Head gear found", "Amount", "Straw Hat"},
               // A map comes once: its card counts nothing and has no empty row for a count.
               {"Map of the Clover Isles", "AmountRow", ""},
               {"Sunmarks", "Amount", "x500"}};
  for (size_t i = 0; i < std::size(cards); ++i) {
    const auto& card = cards[i];
    Play(fmt::format("until text RewardGridItem/Title {}\n", card.Title) +
         (*card.Text ? fmt::format("expect text RewardGridItem/{} {}", card.Part, card.Text)
                     : fmt::format("wait 0.5\nexpect gone RewardGridItem/{}\nexpect tidy", card.Part)));
    // The card is sent away only after the last row that speaks of it. The string_view makes this
    // a comparison of the letters, where two char pointers would compare addresses.
    if (i + 1 == std::size(cards) || card.Title != std::string_view(cards[i + 1].Title))
      TapWhenAsked("ChestAnimation");
  }
}

// A tap while a card leaves deals the next at once, which takes a tap a moment later, before its hint has
// faded in and its tokens have counted up: the card that it sends away shows the real count as it goes.
TEST_F(RewardsTest, ACardSentAwayWhileItsTokensCountShowsTheRealCount) {
  RewardsHelper::ShowChestReward(Give({Currency("hard", 25), Item("token_Wren_Tallow", 5)}), {}, true);
  Play("until visible ChestAnimation/TapHint\ntap ChestAnimation/Tap");
  Play("until text RewardGridItem/Title Gems");
  TapWhenAsked("ChestAnimation");
  Play("wait 0.05\ntap ChestAnimation/Tap\nuntil text RewardGridItem/Title Wren Tallow\nwait 0.15");
  const int owned = PlayerManager::Instance->GetItemBalance("token_Wren_Tallow", "MainGame");
  const int cost = RunnersManager::Instance->GetTierUpCost("Wren_Tallow")->Amount;
  const std::string real = fmt::format("{}/{}", owned, cost);
  // Makes sure that the count is still running at this moment; had it finished, the check after
  // the next tap would prove nothing.
  EXPECT_NE(Tools::ScreenView().Find("RewardGridItem/Tokens/Text")->Get<Label>()->GetText(), real);
  // Tap and check are in one script with no wait between them, so the text is read while the card
  // is on its way out.
  Play("tap ChestAnimation/Tap\nexpect text RewardGridItem/Tokens/Text " + real);
}

TEST_F(RewardsTest, EachSmallCardOfTheSummaryNamesWhatItHoldsATokensGainAndAPiecesRarityOrSet) {
  RewardsHelper::ShowSummaryReward(
      Give({Currency("soft", 40), Item("token_Wren_Tallow", 25), Item("straw_hat"),
            std::make_shared<ResourceTransaction>("points", 500), Item("artifact_0_part")}),
      {});
  Play("until visible RewardGridItem[4]/Content");
  // The cards are not in the order of the grants: the points were granted before the artifact's
  // piece and come after it. An empty second text means that nothing is asked of the amount, as
  // the tokens' gain is written beside the name.
  const std::vector<std::pair<std::string, std::string>> cards = {{"Scrolls", "x40"},
                                                                  {"Wren Tallow +25", ""},
                                                                  {"Straw Hat", "Common"},
                                                                  {"Post Horn piece", "The Lost Post"},
                                                                  {"Sunmarks", "x500"}};
  for (int i = 0; i < Count(cards); ++i) {
    const auto& [name, amount] = cards[i];
    Play(fmt::format("expect text RewardGridItem[{0}]/Name {1}\nexpect gone RewardGridItem[{0}]/Ribbon", i,
                     name));
    if (!amount.empty()) Play(fmt::format("expect text RewardGridItem[{}]/Amount {}", i, amount));
  }
}

TEST_F(RewardsTest, TheResultsDialogPlaysBeforeTheCallback) {
  TransactionResultModel result;
  // The result has no goods, yet it does not call back at once as an empty one does: the dialog
  // has to be played first. The segment's number is given as text here and as a number in the next
  // test, and either must work.
  result.CustomResult["DialogSegmentId"] = Value("101");
  RewardsHelper::ShowChestReward(result, Note("told"), true);
  Play("wait 1");
  EXPECT_TRUE(SceneDialogManager::Instance->IsPlaying());
  EXPECT_TRUE(Ended.empty());
}

TEST_F(RewardsTest, TheDialogOfAFlightIsPlayedOnTheIsland) {
  // Leaves the island first, so that its being visible while the dialog speaks proves that the
  // player was brought back to it.
  Play("tap BottomBar/Runners\nuntil gone ExpeditionDialog");
  TransactionResultModel result = Give({Currency("soft", 5)});
  result.CustomResult["DialogSegmentId"] = Value(101);
  RewardsHelper::ShowTopUiReward(result, nullptr, Note("told"));
  Play("until visible SpeechBox/Skip\nexpect visible ExpeditionDialog\ntap SpeechBox/Skip");
  EXPECT_EQ(Ended, Names{"told"});
}

TEST_F(RewardsTest, ATokenCardOffersNoTierAboveTheTop) {
  RunnersManager& roster = *RunnersManager::Instance;
  // More tokens than any tier here should ask for, granted before the tiers are raised. The loop
  // then climbs until there is no further cost, so a missing TierUp is due to the tier and not to
  // a lack of tokens.
  const auto tokens = Give({Item("token_Wren_Tallow", 100000)});
  while (roster.GetTierUpCost("Wren_Tallow")) ++roster.GetRunnerUserModel("Wren_Tallow")->Tier;
  RewardsHelper::ShowSummaryReward(tokens, {});
  Play("until visible RewardGridItem/Content\nwait 1\nexpect gone RewardGridItem/TierUp");
}

TEST_F(RewardsTest, ARevealWithNobodyToRevealTakesItsBackdropAway) {
  AnimationsBackground::Instance->Show(0, Ease::Linear);
  // Wren Tallow is in the crew already, so her token reveals nobody. The callback comes before the
  // call returns, and the backdrop, shown by the line before, is left fading and not standing over
  // the game.
  RewardsHelper::ShowNewRunnerReward(Give({Item("token_Wren_Tallow")}), Note("nobody"), true);
  EXPECT_EQ(Ended, Names{"nobody"});
  Play("wait 0.1");
  EXPECT_LT(Backdrop().Alpha(), 1);

  // Showing it again outlasts that fade.
  AnimationsBackground::Instance->Show(0.3f, Ease::Linear);
  Play("wait 1\nexpect visible RewardBackdrop");
  EXPECT_EQ(Backdrop().Alpha(), 1);
}

TEST_F(RewardsTest, TheBackdropsPatternDriftsATileAtATimeOnlyWhileItIsShown) {
  AnimationsBackground& backdrop = *AnimationsBackground::Instance;
  const Camera& camera = *AnimationCamera::Instance->Cam;
  const auto drift = [&] { return backdrop.MovingBG->AnchoredPosition(); };
  EXPECT_FALSE(camera.IsEnabled());

  backdrop.Show(0, Ease::Linear);
  EXPECT_EQ(Backdrop().Alpha(), 1);
  EXPECT_TRUE(camera.IsEnabled());
  // A tile in ten seconds, and then again from the start.
  Play("wait 12");
  // Twelve seconds are one whole tile and two seconds of the next: a fifth of it is 51.2, so a
  // tile is 256 units. The drift goes right and down, hence the minus.
  EXPECT_NEAR(drift().x, 51.2f, 1);
  EXPECT_NEAR(drift().y, -51.2f, 1);

  // Shown already: neither the fade nor the drift starts over.
  backdrop.Show(0.3f, Ease::Linear);
  EXPECT_EQ(Backdrop().Alpha(), 1);
  EXPECT_GT(drift().x, 50);

  backdrop.Hide(0, Ease::Linear);
  Play("expect gone RewardBackdrop");
  // The camera is off until the backdrop is first shown, and hiding the backdrop does not turn it
  // off again.
  EXPECT_TRUE(camera.IsEnabled());
  // Hiding halts the drift where it is and does not put it back; the next Show from hidden starts
  // it from zero.
  const Vec2 stopped = drift();
  Play("wait 1");
  EXPECT_EQ(drift(), stopped);

  backdrop.Show(0.3f, Ease::Linear);
  EXPECT_EQ(Backdrop().Alpha(), 0);
  EXPECT_EQ(drift(), Vec2(0));
  Play("wait 0.1");
  // Stops a fade of 0.3 seconds after 0.1 by taking it to its end, fully opaque. The drift is not
  // stopped with it: after 1.1 seconds at 25.6 units a second it has come about 28 units, past the
  // 20 asked for.
  backdrop.ForceStop();
  EXPECT_EQ(Backdrop().Alpha(), 1);
  Play("wait 1");
  EXPECT_EQ(Backdrop().Alpha(), 1);
  EXPECT_GT(drift().x, 20);
}

TEST_F(RewardsTest, GrantsAreListedAndSearched) {
  // A group within a group, to show which of the functions below look inside the inner one.
  const Grant grant = Several({Currency("soft", 100), Item("token_Hazel_Comb", 2),
                               std::make_shared<ItemTransaction>("sun_cog", 1),
                               Several({Item("artifact_1_part"), Item("artifact_2")})});
  const auto sprites = [&](TransactionToListMode mode) {
    std::vector<TransactionItemForDisplay> list;
    RewardsHelper::TransactionToList(list, grant, mode);
    Names keys;
    for (const auto& entry : list) keys.push_back(entry.SpriteName);
    return keys;
  };
  // Five goods give four entries: the inner group is listed in line with the rest, and sun_cog is
  // left out. An entry may name several pictures, joined by commas. As chests, the scrolls keep
  // their own icon and the other three entries get the chest's.
  EXPECT_EQ(sprites(TransactionToListMode::ITEMS_FULL_LIST),
            (Names{"icon_soft_big", "Hazel_Comb_icon,portrait_bg2,portrait_token2",
                   "artifact_1,artifact_1_mask", "artifact_2"}));
  EXPECT_EQ(sprites(TransactionToListMode::ITEMS_AS_CHESTS),
            (Names{"icon_soft_big", "icon_chest_big", "icon_chest_big", "icon_chest_big"}));

  EXPECT_EQ(RewardsHelper::GetQuestItem(grant), "sun_cog");
  // Here the inner group is not reached: it holds artifact_2, yet no artifact is reported, and an
  // item two groups deep does not make an item transaction.
  EXPECT_EQ(RewardsHelper::GetArtifact(grant), "");
  EXPECT_FALSE(RewardsHelper::IsItemTransaction(Several({Several({Item("sun_cog")})})));
  EXPECT_EQ(RewardsHelper::GetChestTransaction(RarityType::LEGENDARY)->ItemName, "chest_legendary");

  int tokens = 0;
  const TransactionList draws =
      RewardsHelper::GenerateRandomTokenTransation(50, RarityType::EPIC)->Transactions;
  for (const Grant& draw : draws) {
    // The cast to a reference throws if a draw is anything but an item, so a wrong kind fails the
    // test and is not passed over. The amounts of the draws must add up to exactly the 50 asked
    // for.
    const auto& item = dynamic_cast<const ItemTransaction&>(*draw);
    EXPECT_EQ(RunnerOfToken(item.ItemName)->Rarity, RarityType::EPIC);
    tokens += item.Amount;
  }
  EXPECT_EQ(tokens, 50);
  EXPECT_LE(draws.size(), 6u);
}

TEST_F(RewardsTest, MissingResourcesAreBoughtOnlyOnce) {
  Give({Currency("hard", 50)});
  const std::vector<ResourceModel> missing = {
      {"Currency", "soft", 25}, {"Token", "token_Wren_Tallow", 1}, {"Currency", "gear_currency", 9}};
  Ref<NoResourcesDialog> popup;
  PanelsEvents::Show<NoResourcesDialog>(NoResourcesDialog::PANEL, PanelBehavior::KeepActive,
                                        [&](NoResourcesDialog& dialog) {
                                          // The dialog is kept so that its purchase can be asked
                                          // for again after the button has been tapped.
                                          popup = &dialog;
                                          dialog.Populate(missing, Note("bought"));
                                        });
  Play("tap NoResourcesDialog/Buy");
  // A second purchase while the popup is still closing must do nothing. The first takes 8 of the
  // 50 gems, leaving 42, and brings 25 scrolls; a second would leave 34. The cogs stay at 0, as
  // this purchase does not bring them.
  popup->GetResources();
  Play("until gone NoResourcesDialog");
  EXPECT_EQ(Ended, Names{"bought"});
  EXPECT_EQ(Balance("hard"), 42);
  EXPECT_EQ(Balance("soft"), 25);
  EXPECT_EQ(Balance("gear_currency"), 0);
}

TEST_F(RewardsTest, APlayerWhoCannotPayForMissingResourcesIsSentToTheShop) {
  Give({Currency("hard", 40)});
  PanelsEvents::Show<NoResourcesDialog>(
      NoResourcesDialog::PANEL, PanelBehavior::KeepActive, [&](NoResourcesDialog& dialog) {
        dialog.Populate(ResourceModel{"Token", "token_Hazel_Comb", 3}, Note("bought"));
      });
  // The 40 gems do not cover three tokens, so the same button opens the shop. Nothing is taken,
  // and the callback is not run, as the missing goods were never had.
  Play("tap NoResourcesDialog/Buy\nuntil visible ShopDialog");
  EXPECT_TRUE(Ended.empty());
  EXPECT_EQ(Balance("hard"), 40);
}

class TaskPanelTest : public RewardsTest {
 protected:
  // The tallest piece that a label draws, in its own units: the icon among its letters, where it has one.
  static float TallestPiece(Label& label) {
    // Stays 0 for a label that draws nothing, so such a label fails a check for a least height.
    float tallest = 0;
    for (const UiMesh::Quad& quad : label.Shape(Canvas::ScaleFactor()).Quads) {
      // The projection compares the corners by height, but minmax returns the vertices themselves,
      // so the height is read from them once more below.
      const auto [low, high] =
          std::ranges::minmax(quad.Corners, {}, [](const UiVertex& corner) { return corner.Position.y; });
      tallest = std::max(tallest, high.Position.y - low.Position.y);
    }
    return tallest;
  }
};

TEST_F(TaskPanelTest, OneClaimAtATimeAndOneWithNothingToShowStillEnds) {
  int rewarded = 0;
  LaunchOwner().Listen(TaskGridItem::OnTaskCollectedAndRewarded, [&] { ++rewarded; });
  // With no reward there is nothing to present, but the claim must still end: it is counted, the
  // event is raised, and the panel is free for the next one.
  ZundTaskManager::Instance->ActiveTasks[0]->Reward = nullptr;
  // While one claim runs, the other cards are disabled, which keeps two from overlapping. A second
  // later the slot has a description again and the count has gone up by one.
  Play(
      "tasks complete\ntap Task0\nexpect disabled Task1/Content\nwait 1\nexpect text TaskPanel/Collected "
      "1/10\n"
      "expect visible Task0/Description");
  EXPECT_FALSE(TaskDialog::Instance->ClaimInProgress);
  EXPECT_EQ(rewarded, 1);
  Play("tap Task1\nwait 0.6\nexpect disabled Task2/Content\nwait 3\nexpect text TaskPanel/Collected 2/10");
  EXPECT_EQ(rewarded, 2);
}

TEST_F(TaskPanelTest, TheEndCardComesOnlyWhenEarnedAndLeavesWithItsExpedition) {
  // Asked for before the tasks are done, the end of the expedition must show nothing.
  TaskDialog::Instance->EndExpedition();
  Play("wait 1\nexpect gone EndExpeditionDialog");
  Play("tasks complete\ntasks drop 9\ntap Task2\nuntil visible Task2/EndCard/ExpeditionReward");
  // The card must also be there after a restart, so it has to follow from the saved progress and
  // not from the tap that first brought it.
  Play("relaunch\nuntil gone LoadingScreen/Background\nuntil visible Task2/EndCard/ExpeditionReward");

  // Clearing the reward leaves the completion nothing to pay. The change is made behind the
  // panel's back, so PopulateTasks has to be called before the panel shows the next expedition.
  ExpeditionsManager::Instance->GetCurrentExpedition()->Reward = nullptr;
  ExpeditionsManager::Instance->CompleteExpedition({});
  TaskDialog::Instance->PopulateTasks(false);
  Play("expect gone Task2/EndCard\nexpect visible Task2/Content\nexpect visible Goal/Secret");

  Give({Item("artifact_0_part", 2)});
  TaskDialog::Instance->PopulateTasks(false);
  Play("expect gone Goal/Secret\nexpect visible Goal/Part2\nexpect gone Goal/Part3");
}

// The prize of an expedition that pays an artifact is its silhouette, with the pieces in hand over it, and
// the artifact itself in its colours once all of them are in hand, with no silhouette left to show beside
// them.
TEST_F(TaskPanelTest, AnArtifactPrizeIsWholeOnceEveryPieceIsInHand) {
  // Moves on to the expedition whose prize is the artifact, without a reward for the one before.
  ExpeditionsManager::Instance->GetCurrentExpedition()->Reward = nullptr;
  ExpeditionsManager::Instance->CompleteExpedition({});
  const struct {
    int given;
    bool silhouette;
    std::string shown;
  } cases[] = {{0, true, "Goal/Secret"}, {2, true, "Goal/Part2"}, {1, false, "Goal/ExpeditionReward"}};
  // The grants add up from case to case: none, then two pieces, then one more for all three. The
  // silhouette is the prize's own picture tinted black, so its colour tells whether the artifact
  // is whole.
  for (const auto& step : cases) {
    SCOPED_TRACE(step.shown);
    if (step.given > 0) Give({Item("artifact_0_part", step.given)});
    TaskDialog::Instance->PopulateTasks(false);
    Play("expect visible " + step.shown);
    EXPECT_EQ(TaskDialog::Instance->ExpeditionReward->GetColor() == Color::BLACK, step.silhouette);
    if (!step.silhouette) Play("expect gone Goal/Part1\nexpect gone Goal/Part3\nexpect gone Goal/Secret");
  }
}

// Each reward, of the kinds that tasks pay, on a card of its own, and what its card says comes.
TEST_F(TaskPanelTest, AClaimCardNamesWhatComesAndHowMuchOnEveryScreen) {
  // Units of the reference canvas that a card's paper leaves around its words.
  constexpr float PAPER_MARGIN = 16;
  // The smallest type, and the smallest icon that reads.
  constexpr float SMALLEST_TYPE = 28;
  constexpr float SMALLEST_ICON = 48;
  // The icon of a currency after the first, at a size that reads beside the type.
  const auto icon = [](const char* currency) {
    return fmt::format("<size=150%><sprite name=\"icons_{}\"></size>", currency);
  };
  // The texts follow from the factor of 1.5 set below, which touches scrolls alone: 30 gives 45,
  // 76 gives 114, and 27 gives 40.5, written as 40. Cogs, gems, keys and tokens keep their number.
  // Up to two rewards are named, a line each; three or more are only counted.
  const std::pair<Grant, std::string> rewards[] = {
      {Currency("soft", 30), "45 Scrolls"},
      {Several({Currency("gear_currency", 150), Currency("soft", 76)}),
       "150 Cogs\n" + icon("soft") + " 114 Scrolls"},
      {Several({Item("chest_common"), Currency("soft", 76)}),
       "Common Chest\n" + icon("soft") + " 114 Scrolls"},
      {Several({Item("token_Bram_Cobble"), Currency("soft", 30)}),
       "1 Bram Cobble token\n" + icon("soft") + " 45 Scrolls"},
      {Several({Item("token_Hazel_Comb", 80), Currency("soft", 30)}),
       "80 Hazel Comb tokens\n" + icon("soft") + " 45 Scrolls"},
      {Several({Item("scouting_door_key", 2), Currency("soft", 27)}),
       "2 Scouting Keys\n" + icon("soft") + " 40 Scrolls"},
      {Several({Currency("gear_currency", 150), Currency("soft", 76), Currency("hard", 2)}), "3 rewards"},
      {Several({Item("token_Hazel_Comb", 80), Item("token_Rowan_Fletch", 80), Item("token_Gunnar_Birch", 80),
                Currency("soft", 520)}),
       "4 rewards"},
      {Several({Item("artifact_0_part"), Currency("soft", 27)}),
       "Post Horn piece\n" + icon("soft") + " 40 Scrolls"},
      {Currency("hard", 10), "10 Gems"},
  };
  const auto amounts = [](int card) {
    return TaskDialog::Instance->GetNode()
        ->FindDeep(fmt::format("Task{}/parent/Content/RewardAmount", card))
        ->Get<Label>();
  };
  for (const Tools::ScreenShape& screen : {Tools::USUAL_SCREEN, Tools::TALL_SCREEN}) {
    Game.Options.ScreenSize = screen.Size;
    Game.Options.Notch = screen.Notch;
    Game.Quit();
    Game.Launch();
    Play("until visible ExpeditionDialog/Site_1\nuntil gone LoadingScreen/Background");
    // Applied after each launch. Both screens expect the same 45 for 30 scrolls, where a factor
    // applied twice over would give 67.
    MultiplySoft(1.5);
    for (size_t first = 0; first < std::size(rewards); first += 3) {
      TaskList& tasks = ZundTaskManager::Instance->ActiveTasks;
      // The ten rewards go through the three slots in batches of 3, 3, 3 and 1. In the last batch,
      // the other two slots keep what they had and are not checked again.
      const size_t cards = std::min<size_t>(3, std::size(rewards) - first);
      for (size_t card = 0; card < cards; ++card) tasks[card]->Reward = rewards[first + card].first;
      // The rewards were put straight into the models, so the cards show them only after this.
      TaskDialog::Instance->PopulateTasks(false);
      Play("tasks complete\nwait 1");
      for (size_t card = 0; card < cards; ++card) {
        SCOPED_TRACE(fmt::format("{} on {}", rewards[first + card].second, screen.Name));
        const Ref<Label> amount = amounts(static_cast<int>(card));
        EXPECT_EQ(amount->GetText(), rewards[first + card].second);
        Play(fmt::format("expect visible Task{}/RewardAmount", card));
        // Its lines, as many as they take, keep the paper's margin above them and beside them, and the claim
        // clear below, in type that reads and with icons that read beside it.
        const Rect local = amount->FittedRect();
        const Vec2 topRight = LocalToScreen(*amount->GetNode(), local.Max);
        const float bottom = LocalToScreen(*amount->GetNode(), local.Min).y;
        const Ref<Node> paper = amount->GetNode()->Parent();
        // On the screen y grows upwards: the space above the words is the paper's top less theirs,
        // and the words are clear of the claim when their lowest point is not below its top edge.
        EXPECT_GE((ScreenRectOf(*paper).Max.y - topRight.y) / Canvas::ScaleFactor(), PAPER_MARGIN);
        EXPECT_GE((ScreenRectOf(*paper).Max.x - topRight.x) / Canvas::ScaleFactor(), PAPER_MARGIN);
        EXPECT_GE(bottom, ScreenRectOf(*paper->Find("Claim")).Max.y);
        EXPECT_GE(amount->FittedFontSize(), SMALLEST_TYPE);
        if (Text::Contains(amount->GetText(), "<sprite")) EXPECT_GE(TallestPiece(*amount), SMALLEST_ICON);
      }
      Play("expect tidy");
    }
  }
  // The card's promise is held against what is paid: 30 scrolls at 1.5 add 45. The balance is read
  // a tenth of a second after the tap, so the payment may not wait for the presentation.
  const int before = Balance("soft");
  ZundTaskManager::Instance->ActiveTasks[0]->Reward = Currency("soft", 30);
  Play("tasks complete\nwait 1\ntap Task0\nwait 0.1");
  EXPECT_EQ(Balance("soft"), before + 45);
}

// A task that pays a piece of an artifact wears the piece on its card's corner, where it hides none of the
// card's words, in progress or complete, nor the strip's reward beside the card, and keeps within its paper.
TEST_F(TaskPanelTest, ACardsBadgeHasACornerOfItsOwn) {
  const auto badgesOnTheirPaper = [](const char* state) {
    for (int card = 0; card < 3; ++card) {
      SCOPED_TRACE(fmt::format("card {} {}", card, state));
      const Ref<Node> paper =
          TaskDialog::Instance->GetNode()->FindDeep(fmt::format("Task{}/parent/Content", card));
      const Rect badge = ScreenRectOf(*paper->Find("Special"));
      const Rect sheet = ScreenRectOf(*paper);
      // The tip of a turned corner may pass the paper's edge by a little.
      const float tip = 4 * Canvas::ScaleFactor();
      // The three edges near the badge's corner are checked with a tolerance of four canvas units,
      // two pixels at a scale of 0.5.
      EXPECT_GE(badge.Min.x, sheet.Min.x - tip);
      EXPECT_LE(badge.Max.x, sheet.Max.x + tip);
      EXPECT_LE(badge.Max.y, sheet.Max.y + tip);
    }
  };
  for (const Tools::ScreenShape& screen : {Tools::USUAL_SCREEN, Tools::TALL_SCREEN}) {
    SCOPED_TRACE(screen.Name);
    Game.Options.ScreenSize = screen.Size;
    Game.Options.Notch = screen.Notch;
    Game.Quit();
    Game.Launch();
    Play("until visible ExpeditionDialog/Site_1\nuntil gone LoadingScreen/Background");
    TaskList& tasks = ZundTaskManager::Instance->ActiveTasks;
    const Grant rewards[] = {Several({Item("artifact_0_part"), Currency("soft", 27)}),
                             Several({Item("chest_common"), Currency("soft", 76)}), Currency("soft", 30)};
    for (size_t card = 0; card < std::size(rewards); ++card) {
      // Marks all three tasks, so that each card wears a badge beside a different reward text: two
      // lines with a piece, two with a chest, and one of scrolls alone.
      tasks[card]->Data[TaskModel::SPECIAL_KEY] = "true";
      tasks[card]->Reward = rewards[card];
    }
    TaskDialog::Instance->PopulateTasks(false);
    Play("wait 0.5\nexpect visible Task2/Special\nexpect tidy");
    badgesOnTheirPaper("under way");
    // The cards are laid out differently once complete, so the same checks are made again in that
    // state.
    Play("tasks complete\nwait 1\nexpect tidy");
    badgesOnTheirPaper("done");
  }
}

TEST_F(TaskPanelTest, TheInformationPopupShowsTheBonusOnSoftCurrency) {
  MultiplySoft(1.5);
  // The task itself pays 30 scrolls; the half that the factor adds, 15, is written apart from it,
  // where the card shows the sum.
  Play("tap Task0\nuntil text TaskInfoDialog/Reward/Amount x30 +15");
}

// It names each thing that the claim pays, a runner's tokens as tokens and a chest by its own name, one line
// for each.
TEST_F(TaskPanelTest, TheInformationPopupNamesEveryRewardAndCountsIt) {
  MultiplySoft(1.1);
  // At a factor of 1.1, 520 scrolls bring 52 more, and the other goods have no bonus. The space
  // before "Pip Barley" belongs to the expected text: Trim takes blanks from the ends of the whole
  // and not from the start of an inner line.
  const std::pair<Grant, const char*> rewards[] = {
      {Item("chest_rare"), "Rare Chest x1"},
      {Item("scouting_door_key", 2), "Scouting Key x2"},
      {Item("token_Wren_Tallow", 5), "Wren Tallow tokens x5"},
      {Item("artifact_0_part"), "Post Horn piece x1"},
      {Several({Item("token_Wren_Tallow", 120), Item("token_Pip_Barley", 120), Currency("soft", 520)}),
       "Wren Tallow tokens x120\n Pip Barley tokens x120\nx520 +52"},
      {Several({Item("chest_rare"), Currency("hard", 5)}), "Rare Chest x1\nx5"}};
  for (const auto& [reward, text] : rewards) {
    SCOPED_TRACE(text);
    // No PopulateTasks is needed here, as the popup takes the reward from the task when it is
    // opened.
    ZundTaskManager::Instance->ActiveTasks[0]->Reward = reward;
    Play("tap Task0\nuntil visible TaskInfoDialog/Ok\nwait 0.5");
    const Ref<Label> amount = Tools::ScreenView().Find("TaskInfoDialog/Reward/Amount")->Get<Label>();
    EXPECT_EQ(Text::Trim(amount->PlainText()), text);
    // Every line is shown whole, in the well, and the popup holds it.
    Play("expect tidy\ntap TaskInfoDialog/Ok\nuntil gone TaskInfoDialog");
  }
}

}  // namespace
}  // namespace Zund
