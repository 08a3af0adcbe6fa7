/*
 * Plays the run's screens the way a player meets them: team setup, the race's own display, the
 * result, and the ladder of challenges with its stars, chests and daily reward. Most tests first
 * shape the shared course, rivals or challenge list, then open a screen, drive it with short Play
 * scripts, and compare labels, slots and balances. The order matters, as a screen shows what the
 * managers held when it was filled, so later changes need it to be opened or populated again. The
 * last tests leave the race fixture and look at the runners' skills, and at a chest that outlives
 * a restart.
 */
#include <regex>

#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "game/backend/zund_transactions.h"
#include "game/expeditions/bars/idle_scene_top_dialog.h"
#include "game/expeditions/rules/expeditions_manager.h"
#include "game/idle/widgets/balance_labels.h"
#include "game/progression/rewards/rewards_helper.h"
#include "game/runners/roster/runners_manager.h"
#include "game/runners/roster/skill_model.h"
#include "game/runs/cameras/team_camera.h"
#include "game/runs/cards/ui_floating_number.h"
#include "game/runs/definitions/run_modifier_models.h"
#include "game/runs/hud/buff_grid_item.h"
#include "game/runs/hud/run_dialog.h"
#include "game/runs/ladder/challenge_ladder_dialog.h"
#include "game/runs/ladder/challenge_ladder_grid_item.h"
#include "game/runs/ladder/scenario_tabs.h"
#include "game/runs/setup/run_setup_dialog.h"
#include "game/shell/help/tooltip_controller.h"
#include "game/shell/main_canvas.h"
#include "game/shell/poolable_particle_system.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/core/panels/panels_events.h"
#include "sdk/core/widgets/progress_bar.h"
#include "tests/support/race_test.h"
#include "tools/driver/screen_view.h"

namespace Zund {
namespace {

using testing::ElementsAre;

class RunScreens : public RaceTest {
 protected:
  // One entry for each open place, in slot order, with "" for an empty one. Places that are shut
  // are left out, so the length also tells how many are open.
  std::vector<std::string> Slots() { return RunSetupDialog::Instance->SlotNames(); }

  // Starts the game again on a screen of the given height, with races shown by the scripted view; a screen
  // of that height already is left as it is. Says whether it started again.
  bool RelaunchAtHeight(float height) {
    // The heights compared are the very literals that were assigned, so an exact float comparison
    // is enough.
    if (height == Game.Options.ScreenSize.y) return false;
    Game.Options.ScreenSize.y = height;
    Play("relaunch\nuntil scene Idle\nuntil gone LoadingScreen/Background");
    // The screen being up is not enough: races can start only once the canvas reports them
    // enabled.
    RunUntil([] { return MainCanvas::Instance->RunEnabled(); });
    // The relaunch leaves the race without the scripted view, so a new one is made, and both the
    // race and the fixture must point at it.
    Race().Visualization = View = Node::Create("ScriptedRunView")->Add<ScriptedRunView>();
    return true;
  }

  void OpenLadder() {
    // Populate runs as the ladder is shown, so the challenges and rewards must be in place before
    // this call. A test that changes them afterwards has to populate again.
    PanelsEvents::Show<ChallengeLadderDialog>(ChallengeLadderDialog::PANEL, PanelBehavior::ClearStack,
                                              [](ChallengeLadderDialog& ladder) { ladder.Populate(); });
    Play("until visible ChallengeLadderDialog\nwait 0.5");
  }

  // The ladder becomes so many copies of Course, all within reach.
  void SetChallenges(int count) {
    ChallengeList& challenges = ExpeditionsManager::Instance->ExpeditionChallenges;
    challenges.clear();
    for (int id = 1; id <= count; ++id) {
      const auto challenge = challenges.emplace_back(std::make_shared<ChallengeModel>());
      // Copies only the RunModel part of Course; the challenge's own fields keep their defaults
      // until they are set below. Modifiers held by pointer are shared with Course, not cloned.
      static_cast<RunModel&>(*challenge) = *Course;
      challenge->Id = id;
      // Each reward fills a decimal place of its own, so a total tells which stars were paid: 21
      // is the first two, 321 all three.
      challenge->Reward1 = 1;
      challenge->Reward2 = 20;
      challenge->Reward3 = 300;
    }
  }

  // Needs SetChallenges first, and leaves the result screen open for the caller to read or close.
  void WinFirstChallenge(const std::vector<std::string>& team) {
    ExpeditionsManager::Instance->StartChallenge(ExpeditionsManager::Instance->ExpeditionChallenges[0]);
    Play("until visible RunSetupDialog");
    StartRace(team);
    Race().ForcePlayerWinsGame();
    FinishRace();
  }

  int Soft() { return PlayerManager::Instance->GetCurrencyBalance("soft", "MainGame"); }

  // The scrolls that the Victory says the stars paid, once they have all lit up; none when it names no
  // figure.
  int ShownPaid() {
    // Back is enabled only after the stars have lit up, so the line is final when it is read.
    Play("until enabled GameOverDialog/Back");
    const Ref<Node> line =
        MainCanvas::Instance->GetNode()->FindDeep("GameOverDialog/Content/Window/Won/Line");
    // The match keeps iterators into this string, so it must be a named variable that lives until
    // the figure has been read.
    const std::string text = line->Get<Label>()->PlainText();
    std::smatch figure;
    // Takes the first run of digits in the line.
    return std::regex_search(text, figure, std::regex("[0-9]+")) ? std::stoi(figure.str()) : 0;
  }
};

TEST_F(RunScreens, TapsAndDragsMakeTheTeamAndTheLastSlotLeads) {
  OpenSetup();
  Play(R"(expect disabled RunSetupDialog/RunButton
          tap Pool/RunRunnerGridItem[0]
          tap Pool/RunRunnerGridItem[1]
          tap Pool/RunRunnerGridItem[2]
          expect text Team/TeamHealth 300)");
  // Each newcomer arrives in a puff where its slot stands in the team camera's picture.
  std::vector<float> arrivals;
  for (const auto& effect : Scenes::FindAll<PoolableParticleSystem>()) {
    // Other pooled effects may be in the scene as well. The three that count stand one unit apart,
    // and their order in the search is left open.
    if (effect->NodeName() != "RunnerAppears") continue;
    EXPECT_TRUE(PlayerTeamCamera::Instance->Camera()->Sees(effect->GetNode()->Layer()));
    arrivals.push_back(effect->GetNode()->Position().z);
  }
  EXPECT_THAT(arrivals, testing::UnorderedElementsAre(-7, -6, -5));
  // A drag moves a runner and shifts the others; it does not swap two. From WREN, PIP, BRAM,
  // taking the first to the last place gives PIP, BRAM, WREN, where a swap would have given BRAM,
  // PIP, WREN.
  Play("drag Slots/SelectedRunRunnerGridItem[0] Slots/SelectedRunRunnerGridItem[2]");
  EXPECT_THAT(Slots(), ElementsAre(PIP, BRAM, WREN));
  Play("drag Slots/SelectedRunRunnerGridItem[1] Slots/SelectedRunRunnerGridItem[0]");
  EXPECT_THAT(Slots(), ElementsAre(BRAM, PIP, WREN));
  // A tap on the card of someone already chosen takes that runner out, and those behind close the
  // gap.
  Play("tap Pool/RunRunnerGridItem[2]/InTeam");
  EXPECT_THAT(Slots(), ElementsAre(PIP, WREN, ""));

  Play("tap RunSetupDialog/RunButton\nuntil visible RunDialog");
  // Team[0] is the leader, and it is filled from the last taken slot: PIP, WREN and an empty place
  // give WREN.
  EXPECT_EQ(Race().Team[0]->Name(), WREN);
  Play("tap RunDialog/Back\nuntil visible RunSetupDialog");
  EXPECT_THAT(Slots(), ElementsAre(PIP, WREN, ""));
}

// A tap on a runner's face picks her; only one on her skill's badge, at the corner of the portrait, tells of
// the skill.
TEST_F(RunScreens, ATapOnARunnersFacePicksHerAndOneOnHerSkillsBadgeTellsOfIt) {
  // The skill must be given before the setup opens, so that the card has a badge to tap.
  GiveSkill(WREN, R"({"$type": "LogThrow", "CooldownBase": 1.5, "Priority": 3})");
  OpenSetup();
  Play("wait 1");
  const auto tapMiddleOf = [&](const std::string& path) {
    const Tools::ScreenView view;
    // The centre is measured up from the bottom. On a screen 960 high, a centre at 700 is tapped
    // at 260.
    const Vec2 middle = view.CentreOf(view.Find(path));
    // The driver counts a tap's place down from the top of the screen.
    Play(fmt::format("tap {:.0f} {:.0f}", middle.x, Game.Options.ScreenSize.y - middle.y));
    Play("wait 0.5");
  };
  tapMiddleOf("Pool/RunRunnerGridItem[1]/Portrait/Icon");
  EXPECT_THAT(Slots(), ElementsAre(PIP, "", ""));
  Play("expect gone TooltipController");
  tapMiddleOf("Pool/RunRunnerGridItem[0]/Skill");
  EXPECT_THAT(Slots(), ElementsAre(PIP, "", ""));
  Play("expect visible TooltipController");
}

TEST_F(RunScreens, ASavedTeamKeepsOnlyThoseWhoMayRun) {
  ExpeditionsManager::Instance->CurrentExpedition = 5;
  // Only the first WREN and BRAM survive: "Nobody" is no known runner, PIP is heroic and so
  // barred, and the second WREN is a duplicate. Those who stay keep their places, which leaves the
  // gaps between them empty.
  RunnersManager::Instance->TeamRunners = {WREN, "Nobody", PIP, WREN, BRAM};
  const auto noHeroes = std::make_shared<RunTypeRestrictionModifierModel>();
  noHeroes->RunnerType = RunnerType::HEROIC;
  Course->Modifier2 = noHeroes;
  OpenSetup();
  Play(
      "tap Pool/RunRunnerGridItem[1]\ntap Modifier2\nuntil text TooltipController None of your heroic "
      "runners "
      "may take part.");
  EXPECT_THAT(Slots(), ElementsAre(WREN, "", "", "", BRAM));

  const auto pairs = std::make_shared<RunRunnersAmountRestrictionModifierModel>();
  pairs->MaxRunnersAmount = 2;
  Course->Modifier3 = pairs;
  // Toggling makes the open setup work out its places again. The new limit leaves two, so BRAM in
  // the fifth is dropped.
  Race().ToggleEnemyTeam();
  EXPECT_THAT(Slots(), ElementsAre(WREN, ""));
  StartRace({WREN});
  EXPECT_EQ(Race().State(), RunState::ENEMY_LOST) << "a rival team with nobody in it is beaten";
}

TEST_F(RunScreens, AShutPlaceSaysWhatShutsIt) {
  struct Case {
    int expedition;
    int limit;  // 0: no size limit
    // The index skips the open places, so 0 is the first place that is shut, wherever it stands in
    // the row.
    int slot;   // counted among the shut places
    std::string tooltip;
  };
  // In expedition 1 the fourth and fifth places are shut. Where a size limit applies, it is named
  // instead of an expedition: in the last case slot 1 is the fourth place, which expedition 3 has
  // already opened, so only the limit of 2 shuts it.
  const std::vector<Case> cases = {
      {1, 0, 0, "This place opens in expedition 2."},
      {1, 0, 1, "This place opens in expedition 5."},
      {6, 3, 0, "Narrow Trail shuts this place: the team may be no larger than 3."},
      {6, 3, 1, "Narrow Trail shuts this place: the team may be no larger than 3."},
      {3, 2, 1, "Narrow Trail shuts this place: the team may be no larger than 2."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tooltip);
    ExpeditionsManager::Instance->CurrentExpedition = c.expedition;
    // The course is shared by all the cases, so the limit of the case before has to be taken off
    // first.
    Course->Modifier1 = nullptr;
    if (c.limit > 0) {
      const auto limit = std::make_shared<RunRunnersAmountRestrictionModifierModel>();
      limit->MaxRunnersAmount = c.limit;
      Course->Modifier1 = limit;
    }
    OpenSetup();
    Play(fmt::format(
        "tap Slots/LockedRunnerSlotGridItem[{}]\nuntil text TooltipController {}\ntap RunSetupDialog/Back\n"
        "until gone RunSetupDialog",
        c.slot, c.tooltip));
  }
}

TEST_F(RunScreens, AModifiersTipStandsClearOfItsChipOnShortAndTallScreens) {
  const auto power = std::make_shared<RunTypePowerBonusModifierModel>();
  power->RunnerType = RunnerType::CLEVER;
  power->Multiplier = 1.5f;
  Course->Modifier1 = power;
  for (const float height : {960.f, 1260.f}) {
    SCOPED_TRACE(height);
    // The result can be ignored because this test changes only the course. The setup is not closed
    // at the end of a pass either: the relaunch for the second height does away with it.
    RelaunchAtHeight(height);
    OpenSetup();
    Play(
        "tap RunSetupDialog/Modifier1\nuntil text TooltipController Power of clever runners: x1.5\nwait 0.5\n"
        "expect tidy");
    const Rect chip = ScreenRectOf(*RunSetupDialog::Instance->GetNode()->FindDeep("Modifier1"));
    EXPECT_FALSE(ScreenRectOf(*TooltipController::Instance->Box()).Overlaps(chip));
  }
}

// A shut place's tip is clear of the team's name and figures in the header above the places, on short and
// tall screens alike.
TEST_F(RunScreens, AShutPlacesTipLeavesTheTeamsFiguresReadable) {
  ExpeditionsManager::Instance->CurrentExpedition = 6;
  const auto limit = std::make_shared<RunRunnersAmountRestrictionModifierModel>();
  limit->MaxRunnersAmount = 3;
  Course->Modifier1 = limit;
  for (const float height : {960.f, 1260.f}) {
    SCOPED_TRACE(height);
    // A restart loses the expedition set above, and it is needed to have just two places shut,
    // both by the limit of 3.
    if (RelaunchAtHeight(height)) ExpeditionsManager::Instance->CurrentExpedition = 6;
    OpenSetup();
    for (int slot = 0; slot < 2; ++slot) {
      SCOPED_TRACE(slot);
      Play(fmt::format("tap Slots/LockedRunnerSlotGridItem[{}]\nuntil visible TooltipController\nwait 0.5",
                       slot));
      const Rect box = ScreenRectOf(*TooltipController::Instance->Box());
      const Ref<Node> team = RunSetupDialog::Instance->GetNode()->FindDeep("Team");
      for (const char* words : {"Name", "TeamHealth", "TeamSpeed", "TeamPower"}) {
        for (const Ref<Label>& label : team->Find(words)->GetAllInChildren<Label>()) {
          // The fitted rectangle covers only the words themselves. The label's own box may be
          // larger and would report overlaps with empty space.
          const Rect fitted = label->FittedRect();
          const Vec2 one = LocalToScreen(*label->GetNode(), fitted.Min);
          const Vec2 other = LocalToScreen(*label->GetNode(), fitted.Max);
          // The conversion to the screen may turn the corners round, so the smaller and the larger
          // coordinates are sorted out again before the comparison.
          EXPECT_FALSE(box.Overlaps({glm::min(one, other), glm::max(one, other)}))
              << words << " " << label->PlainText();
        }
      }
    }
    Play("tap RunSetupDialog/Back\nuntil gone RunSetupDialog");
  }
}

TEST_F(RunScreens, AnUnknownRivalIsReportedAndLeftOut) {
  AddRival("Nobody");
  AddRival(PIP);
  OpenSetup();
  ExpectError("unknown rival 'Nobody'");
  // 100 is the health of PIP alone; the unknown rival adds nothing and takes no place in the race.
  EXPECT_EQ(RunSetupDialog::Instance->GetTeamHp(TeamType::ENEMY), 100);
  StartRace({WREN});
  EXPECT_EQ(Count(Race().EnemyTeam), 1);
}

TEST_F(RunScreens, TheRunsFactsFadeFarDownALongPool) {
  OpenSetup();
  const Ref<Node> screen = RunSetupDialog::Instance->GetNode();
  const Ref<ScrollView> pool = screen->GetInChildren<ScrollView>();
  // A content height of 4000 makes a long pool without needing that many runners.
  pool->GetContent()->SetSize({0, 4000});
  for (const auto& [scrolled, alpha] : {std::pair{1500.f, 1.f}, {1900, 0.5f}, {2300, 0}}) {
    // The scroll value is 1 at the top and falls as the pool moves on: 1500 of 4000 gives 0.625.
    // Raising the event directly tests the fade without a drag.
    pool->OnValueChanged.Raise(Vec2(0, 1 - scrolled / pool->GetContent()->Size().y));
    EXPECT_NEAR(screen->FindDeep("Facts")->Get<CanvasGroup>()->Alpha(), alpha, 0.01) << scrolled;
  }
}

// A card's hit number rises toward the team's life: the life's words stay drawn over it, and readable.
TEST_F(RunScreens, TheTeamsLifeStaysOverTheHitNumbers) {
  StartRace({WREN, PIP, BRAM});
  const Ref<Node> screen = RunDialog::Instance->GetNode();
  std::map<const Node*, size_t> order;
  // The order in which the screen's nodes are drawn: each before its children, children in turn.
  const std::function<void(const Node&)> walk = [&](const Node& node) {
    // The map's size before the insertion serves as the index, so nodes are numbered 0, 1, 2 and
    // so on. A higher number is drawn later and lies on top.
    order.try_emplace(&node, order.size());
    for (const std::unique_ptr<Node>& child : node.RawChildren()) walk(*child);
  };
  const Ref<Node> life = screen->FindDeep("TeamLife");
  // Without this flag the test would pass even if no number ever came near the life label.
  bool crossed = false;
  for (int card = 0; card < 3; ++card) {
    Race().Damage(1, {Race().Team[card]}, TeamType::PLAYER);
    for (int step = 0; step < 10; ++step) {
      Play("wait 0.05");
      const auto numbers = screen->GetAllInChildren<UIFloatingNumber>();
      // Floating numbers come and go, so the order is taken afresh at each step. It must be done
      // after the wait and with no further game time before the lookups, because at() throws for a
      // node that was not walked.
      order.clear();
      walk(*screen);
      for (const auto& shown : numbers) {
        const Ref<Node> text = shown->GetNode();
        if (!ScreenRectOf(*text).Overlaps(ScreenRectOf(*life))) continue;
        crossed = true;
        EXPECT_GT(order.at(life.Get()), order.at(text.Get())) << "card " << card << " step " << step;
      }
    }
  }
  EXPECT_TRUE(crossed);
}

TEST_F(RunScreens, ACardFollowsALevelUpAndCanHideItsBars) {
  OpenSetup();
  // The card is fetched once and kept, so the checks below are about the same card updating itself
  // while the setup stays open.
  RunRunnerGridItem& card = *RunSetupDialog::Instance->PoolCards()[0];
  // The level up has a price, and the assertion below would fail without the means to pay it.
  PlayerManager::Instance->ChangeCurrency("soft", 1000, "MainGame");
  ASSERT_TRUE(RunnersManager::Instance->LevelUp(WREN));
  EXPECT_GT(card.HP(), 100);
  card.ShowStatsInsteadOfBars();
  Play("expect text Pool/RunRunnerGridItem[0]/Level Lv.2\nexpect gone Pool/RunRunnerGridItem[0]/Speed");
  card.ShowBarsInsteadOfStats();
  Play("expect visible Pool/RunRunnerGridItem[0]/Speed");
}

TEST_F(RunScreens, CardsAddUpQuickHitsAndChipsGoWithTheirBuffs) {
  StartRace({WREN, PIP});
  Race().Damage(10, {Race().Team[0]}, TeamType::PLAYER);
  Race().Heal(4, {Race().Team[0]}, TeamType::PLAYER);
  const Ref<Node> screen = RunDialog::Instance->GetNode();
  // The hit of 10 and the heal of 4 come at the same moment and share a single number, -6. The
  // same sum shows later in the team's life: 200 - 10 + 4 = 194.
  ASSERT_EQ(Count(screen->GetAllInChildren<UIFloatingNumber>()), 1);
  EXPECT_EQ(screen->GetInChildren<UIFloatingNumber>()->Text(), "-6");

  // Six buffs of one name make one chip, and it shows +50%, not the sum of them. After 1.2 s the
  // five short ones have ended, and the chip must still stand for the one that lasts 3 s.
  for (const float seconds : {3, 1, 1, 1, 1, 1}) {
    Race().AddBuff(std::make_shared<Buff>("Same", BuffType::SPEED, TeamType::PLAYER,
                                          BuffDeactivationType::TIMER, seconds, 0.5f, false),
                   true, {}, TeamType::PLAYER);
  }
  Play(
      "wait 1.2\nexpect text TeamLife Team Life: 194\nexpect text BuffGridItem +50%\nexpect gone "
      "FloatingText");
  ASSERT_EQ(Count(screen->GetAllInChildren<BuffGridItem>()), 1);
  EXPECT_EQ(screen->GetInChildren<BuffGridItem>()->GetBuff()->Duration(), 3);
}

TEST_F(RunScreens, ASpeedChipShowsASignedShareAndASlowDownShowsTheBurrs) {
  StartRace({WREN});
  const struct {
    const char* Name;
    float Power;
    const char* Text;
    const char* Icon;
  } cases[] = {{"Quick", 0.25f, "+25%", "Skills/icon_skill_Speed_Boost"},
               {"Slow", -0.16f, "-16%", "Skills/icon_skill_Wild_Brisel"}};
  for (const auto& c : cases) {
    Race().AddBuff(std::make_shared<Buff>(c.Name, BuffType::SPEED, TeamType::PLAYER,
                                          BuffDeactivationType::TIMER, 5, c.Power, false),
                   true, {}, TeamType::PLAYER);
  }
  Play("wait 0.5");
  int seen = 0;
  for (const Ref<BuffGridItem>& chip : RunDialog::Instance->GetNode()->GetAllInChildren<BuffGridItem>()) {
    // Chips are matched by their buff's name, so the order in which they appear does not matter.
    for (const auto& c : cases) {
      if (chip->GetBuff()->Name != c.Name) continue;
      ++seen;
      EXPECT_EQ(chip->GetNode()->Find("Text")->Get<Label>()->GetText(), c.Text);
      EXPECT_EQ(chip->GetNode()->Find("Icon")->Get<Image>()->GetSprite()->Key(), c.Icon);
    }
  }
  // Guards against a chip that is missing, or one that matched no case and so went unchecked.
  EXPECT_EQ(seen, 2);
}

// The harm rate reads on one line at its full size whether the run has traps, the Bramblehog or both, the
// widest case being both with a four-figure rate.
TEST_F(RunScreens, TheHarmRateKeepsToOneLineBesideOneHarmOrTwo) {
  struct Case {
    bool Traps, Monster;
  };
  for (const Case c : {Case{true, false}, Case{false, true}, Case{true, true}}) {
    Course->HasTraps = c.Traps;
    Course->HasMonster = c.Monster;
    OpenSetup();
    Play("wait 0.3");
    const Ref<Label> rate = RunSetupDialog::Instance->GetNode()->FindDeep("Danger/Total")->Get<Label>();
    SCOPED_TRACE(rate->GetText());
    // An equal size means that the text was not shrunk to fit. The height limit below then rules
    // out a second line, which would need about twice the font size.
    EXPECT_EQ(rate->FittedFontSize(), rate->FontSize());
    EXPECT_LT(rate->FittedSize().y, 1.5f * rate->FittedFontSize());
    Play("back\nuntil gone RunSetupDialog");
  }
}

TEST_F(RunScreens, ALossOffersAnotherTryAndLeavingClosesEverything) {
  Course->HasMonster = true;
  StartRace({WREN});
  Race().ForcePlayerLosesGame();
  FinishRace();
  Play(
      "expect visible GameOverDialog/Monster\ntap GameOverDialog/Retry\nuntil visible RunSetupDialog\nexpect "
      "gone RunDialog");

  StartRace({WREN});
  Race().ForceEnemyWinsGame();
  FinishRace();
  Play("tap GameOverDialog/Back\nuntil gone GameOverDialog\nuntil gone RunDialog");
  // The callback would run only if there were still a race to leave, so reaching it means that
  // closing the result left one behind.
  Race().ExitRun([] { FAIL() << "there is no run to leave"; });
  EXPECT_EQ(Wins, 0);
}

// A buff that still runs at the line leaves with the race's header, on either side, and the next race
// shows its own again.
TEST_F(RunScreens, TheResultShowsNoChipOfTheRaceBehindIt) {
  AddRival(BRAM);
  // A loss stands between two wins, so each result is also followed by a race that has to show
  // both chips again.
  for (const bool isWon : {true, false, true}) {
    StartRace({WREN});
    for (const TeamType team : {TeamType::PLAYER, TeamType::ENEMY}) {
      // With 600 s to run, the buffs cannot expire by themselves before the result, so their chips
      // can vanish only because the race ended.
      Race().AddBuff(std::make_shared<Buff>("Long", BuffType::SPEED, team, BuffDeactivationType::TIMER, 600,
                                            0.5f, false),
                     true, {}, team);
    }
    Play("wait 0.2");
    EXPECT_EQ(Count(RunDialog::Instance->GetNode()->GetAllInChildren<BuffGridItem>()), 2);
    Play("expect visible Team/Buffs/BuffGridItem\nexpect visible Enemy/Buffs/BuffGridItem");
    isWon ? Race().ForcePlayerWinsGame() : Race().ForcePlayerLosesGame();
    FinishRace();
    Play("expect visible RunDialog\nexpect gone BuffGridItem\nexpect tidy");
    Play("back\nuntil gone GameOverDialog");
  }
}

TEST_F(RunScreens, AChallengePaysEachStarOnceAndKeepsTheBestCount) {
  SetChallenges(2);
  OpenLadder();
  const int before = Soft();
  const struct {
    std::vector<std::string> Team;
    int Stars;
    // The total paid since the start, not the pay of this one win. The first win gives 1 + 20 =
    // 21, the next two add nothing, and the third star adds 300 to make 321.
    int Paid;
  } plays[] = {{{WREN, PIP}, 2, 21}, {{WREN}, 2, 21}, {{WREN, PIP}, 2, 21}, {{WREN, PIP, BRAM}, 3, 321}};
  int paidEarlier = 0;
  for (const auto& play : plays) {
    WinFirstChallenge(play.Team);
    // Must be read before Back closes the result. The four wins show 21, 0, 0 and 300.
    EXPECT_EQ(ShownPaid(), Soft() - before - paidEarlier) << "the Victory says what this win paid";
    paidEarlier = Soft() - before;
    Play("tap GameOverDialog/Back\nuntil gone RunDialog\nexpect visible ChallengeLadderDialog");
    // The stored stars are the best so far: the weaker second win leaves them at 2. Only one
    // challenge is ever played here, so the ladder's total is the same number.
    EXPECT_EQ(Counter("C1Stars"), play.Stars);
    EXPECT_EQ(Counter("CLStars"), play.Stars);
    EXPECT_EQ(Soft() - before, play.Paid);
  }
}

TEST_F(RunScreens, NextWaitsForTheStarsAndThenPresentsTheMilestone) {
  SetChallenges(2);
  // Three stars are just what the one win brings, so the milestone falls due with it.
  ExpeditionsManager::Instance->ChallengeGlobalRewards[0]->Stars = 3;
  OpenLadder();
  WinFirstChallenge({WREN, PIP, BRAM});
  Play(
      "expect disabled GameOverDialog/Next\nuntil enabled GameOverDialog/Next\ntap "
      "GameOverDialog/Next\nuntil visible ChestAnimation");
  // The soft currency stays over the screens until the chest has been opened.
  const Ref<Canvas> softCanvas = IdleSceneTopDialog::Instance->SoftLabel->GetNode()->GetInParents<Canvas>();
  EXPECT_TRUE(softCanvas->OverridesSorting());
  // The number of taps that a chest takes is left open. The limit of 40 ends the loop if the
  // rewards never finish, and the wait for the setup then fails.
  for (int taps = 0; taps < 40 && RewardsHelper::RewardActive(); ++taps) Play("tap 270 480\nwait 1");
  Play("until visible RunSetupDialog");
  EXPECT_FALSE(softCanvas->OverridesSorting());
  // Next leads on to the following challenge, which is why the list needs a second one.
  EXPECT_EQ(Race().CurrentRun()->Id, 2);
}

// The chest of a star reward is paid with the win, but its scrolls are counted in only when it is shown.
TEST_F(RunScreens, TheStarsCountUpToWhatTheRacePaidAndTheMilestonesScrollsComeWithTheirCard) {
  SetChallenges(2);
  ExpeditionsManager::Instance->ChallengeGlobalRewards[0]->Stars = 3;
  ExpeditionsManager::Instance->ChallengeGlobalRewards[0]->Reward =
      std::make_shared<CurrencyTransaction>("soft", 60);
  OpenLadder();
  const int before = Soft();
  WinFirstChallenge({WREN, PIP, BRAM});
  // The balance has everything at once: 321 for the stars and 60 from the milestone. The label on
  // screen lags behind it, showing only the 321 at first.
  EXPECT_EQ(Soft() - before, 381);
  Play(fmt::format("until enabled GameOverDialog/Next\nwait 1\nexpect text TopBar/Soft {}", before + 321));
  // An unrelated gain while the 60 are held back must raise the label by 5 only. A label that
  // jumped to the balance would give away the milestone early, at 386 instead of 326.
  CurrencyTransaction("soft", 5).ApplyTransaction("Test", false);
  Play(fmt::format("expect text TopBar/Soft {}", before + 326));
  // The milestone's scrolls, shown over its chest, count in with their card.
  Play(fmt::format(
      "tap GameOverDialog/Next\nuntil visible ChestAnimation/TapHint\nwait 1\nexpect text TopBar/Soft {}",
      before + 326));
  Play(fmt::format(
      "tap ChestAnimation/Tap\nuntil text RewardGridItem/Title Scrolls\nwait 0.6\nexpect text TopBar/Soft {}",
      before + 386));
}

TEST_F(RunScreens, TheLadderOpensOneChallengeBeyondTheLastStar) {
  SetChallenges(6);
  // The sixth challenge belongs to a later expedition, so it gets no card; the list shows five and
  // a placeholder.
  ExpeditionsManager::Instance->ExpeditionChallenges[5]->Expedition = 9;
  for (const auto& [key, stars] :
       {std::pair{"C1Stars", 3}, {"C2Stars", 3}, {"C3Stars", 1}, {"CLStars", 9999}})
    PlayerManager::Instance->SetCounter(key, stars, "MainGame");
  OpenLadder();
  ChallengeLadderDialog& ladder = *ChallengeLadderDialog::Instance;
  const auto cards = ladder.GetNode()->GetAllInChildren<ChallengeLadderGridItem>();
  ASSERT_EQ(Count(cards), 5);
  EXPECT_TRUE(ladder.GetNode()->FindDeep("EmptyChallengeLadderGridItem"));
  // The third challenge, with one star, is selected from the start. The first has all its stars
  // and cannot be chosen, and the fifth is locked, so both clicks leave index 2. The fourth is the
  // one open beyond the last star, so its click moves the selection.
  for (const auto& [clicked, selected] : {std::pair{0, 2}, {4, 2}, {3, 3}}) {
    cards[clicked]->Click();
    EXPECT_EQ(IndexOf(cards, ladder.SelectedItem()), selected);
  }
  // A star total of 9999 lies past the milestones, so there is no chest left to show.
  Play("expect gone Milestone/Chest\nexpect disabled Daily/Collect");
}

TEST_F(RunScreens, ALockedChallengeIsNotChosenAndSaysWhatOpensIt) {
  // No stars are set, so only the first of the three challenges is open.
  SetChallenges(3);
  OpenLadder();
  Play(R"(tap ChallengeLadderGridItem[1]/Cover/Lock
          until text TooltipController Earn a star in the challenge above to open this one.
          expect visible ChallengeLadderGridItem[0]/RunButton
          expect gone ChallengeLadderGridItem[1]/RunButton)");
}

TEST_F(RunScreens, ALockedThemeSaysWhereItsChallengesOpen) {
  ExpeditionsManager::Instance->CurrentExpedition = 1;
  OpenLadder();
  Play(
      "expect text EmptyChallengeLadderGridItem/Text These challenges open when you sail to Buttercup Cove.");
  ChallengeLadderDialog& ladder = *ChallengeLadderDialog::Instance;
  const auto tabs = ladder.GetNode()->GetAllInChildren<ChallengeLadderScenarioGridItem>();
  const auto canyon = FirstWhere(tabs, [](const auto& tab) { return tab->Scenario() == "Canyon"; });
  // Without this stop, a missing tab would be dereferenced just below.
  ASSERT_TRUE(canyon);
  // The list says it, and no tooltip says it again over the list's words.
  canyon->Click();
  Play(R"(expect text EmptyChallengeLadderGridItem/Text These challenges open when you sail to Cinder Ford.
          wait 0.5
          expect gone TooltipController/Tooltip)");

  // The new expedition reaches the list when the theme is set again. Meadow now has challenges
  // open, so the placeholder speaks of "more" instead of "these".
  ExpeditionsManager::Instance->CurrentExpedition = 2;
  ladder.SetScenario("Meadow");
  Play("expect text EmptyChallengeLadderGridItem/Text More challenges open when you sail to Millpond Isle.");
}

TEST_F(RunScreens, TheMilestoneChestNamesItsRarity) {
  SetChallenges(1);
  // The rarity in the tip comes from the item's key: "chest_epic" is told as an epic chest.
  ExpeditionsManager::Instance->ChallengeGlobalRewards[0]->Reward =
      std::make_shared<ZundItemTransaction>("chest_epic", 1);
  OpenLadder();
  Play("tap Milestone/Chest\nuntil text TooltipController Earn stars to open this epic chest.");

  ExpeditionsManager::Instance->ChallengeGlobalRewards[0]->Reward = nullptr;
  ChallengeLadderDialog::Instance->Populate();
  // The long wait puts the first tip well behind, so one that shows after this tap could only come
  // from the tap itself. A milestone without a reward must not offer one.
  Play("wait 11\ntap Milestone/Chest\nwait 0.5\nexpect gone TooltipController");
}

// Adds nothing to GameTest. It exists so that the skill tests run on the game's own runners,
// without the preparations of the race fixture.
class ShippedSkills : public GameTest {};

TEST_F(RunScreens, AChallengeWaitsForTheRunsAssets) {
  SetChallenges(1);
  OpenLadder();
  MainCanvas& canvas = *MainCanvas::Instance;
  canvas.ReloadPoolsAsync(true, {});
  ASSERT_FALSE(canvas.RunEnabled());
  // Called while the assets are still loading. The call is dropped, not kept for later: a second
  // after they are ready no setup has opened, and a fresh tap is needed to open it.
  ChallengeLadderDialog::Instance->StartChallenge(ExpeditionsManager::Instance->ExpeditionChallenges[0]);
  RunUntil([&] { return canvas.RunEnabled(); });
  Play(
      "wait 1\nexpect gone RunSetupDialog\ntap ChallengeLadderDialog/RunButton\nuntil visible "
      "RunSetupDialog");
}

// The bar's name says how much it holds when full, and the bar counts up to it.
TEST_F(RunScreens, TheDailyBarSaysHowMuchItHoldsWhenFull) {
  ExpeditionsManager& ladder = *ExpeditionsManager::Instance;
  // The full amount is duration times rate: 28800 × 0.0125 = 360. Half the time, 14400 s, gives
  // 180.
  ladder.ChallengeDailyRewardConfig = {std::make_shared<ChallengeDailyRewardModel>(
      ChallengeDailyRewardModel{.MaxAcumulationDuration = 28800, .AcumulationMultiplier = 0.0125f})};
  // The level in force is picked by this call, so it has to follow any change to the list.
  ladder.SetCurrentDailyRewardConfig();
  OpenLadder();
  for (const auto& [seconds, amount] : {std::pair{0, "0"}, {14400, "180"}, {86400, "360"}}) {
    SCOPED_TRACE(seconds);
    // The times add up, so the last pass stands at 100800 s. That is far past the 28800 s that
    // count, and the bar stays at 360.
    PlayerManager::Instance->AddTimeTravel(seconds);
    ChallengeLadderDialog::Instance->Populate();
    Play(fmt::format("expect text Daily/Name Daily reward, up to 360 Scrolls\nexpect text Daily/Bar {}",
                     amount));
  }
  Play("expect tidy");
}

TEST_F(RunScreens, WithoutADailyLevelTheLadderOffersNothingToCollect) {
  ExpeditionsManager& ladder = *ExpeditionsManager::Instance;
  ladder.ChallengeDailyRewardConfig.clear();
  ladder.SetCurrentDailyRewardConfig();
  // A full day passes, so the zeros below come from the missing level and not from a lack of time.
  PlayerManager::Instance->AddTimeTravel(86400);
  OpenLadder();
  Play("expect text Daily/Name Daily reward\nexpect text Daily/Bar 0\nexpect disabled Daily/Collect");
  const Ref<Node> bar = ChallengeLadderDialog::Instance->GetNode()->FindDeep("Daily")->FindDeep("Bar");
  // With nothing to hold there is no maximum to divide by, and the bar must still read as empty.
  EXPECT_EQ(bar->Get<ProgressBar>()->BarFill->GetValue(), 0);
  EXPECT_EQ(ladder.CollectDailyReward(nullptr), 0);
}

TEST_F(RunScreens, TheRivalsCardsFollowTheSizeOfEachRivalTeam) {
  AddRival(BRAM);
  StartRace({WREN});
  Race().ForceEnemyLosesGame();
  FinishRace();
  // The first race was shown with one rival. The second has two, so cards made for the first must
  // not fix the number.
  AddRival(PIP);
  Race().ReloadRun();
  StartRace({WREN});
  Play("expect visible RunDialog/Rival1\nexpect visible RunDialog/Rival2\nexpect gone RunDialog/Rival3");
}

TEST_F(ShippedSkills, EachIsNamedAndDescribedWithItsFigures) {
  Play("tutorials done\nuntil scene Idle\nuntil gone LoadingScreen/Background");
  for (const auto& runner : RunnersManager::Instance->Runners) {
    EXPECT_THAT(RunnersManager::Instance->GetRunSkills(runner->RunnerName),
                testing::ElementsAre(RunnersManager::Instance->GetSkill1(runner->RunnerName)));
    const std::string text = runner->Skill1->GetName(nullptr) + runner->Skill1->GetDescription(nullptr, 1);
    // A brace left in the text would be a figure that was not filled in, and an underscore a text
    // key shown in place of its words.
    EXPECT_THAT(text, testing::Not(testing::ContainsRegex("[{_]"))) << runner->RunnerName;
  }
  EXPECT_EQ(RunnersManager::Instance->GetRunnerModel("Wren_Tallow")->Skill1->GetDescription(nullptr, 1),
            "Adds 50% of this runner's speed to the team for 3 s.");
}

// A skill up shows the description at the rank before and the rank after: a figure that grew reads
// differently, with the places that it takes.
TEST_F(ShippedSkills, EachRankUpReadsDifferentlyWhereAFigureChanges) {
  Play("tutorials done\nuntil scene Idle\nuntil gone LoadingScreen/Background");
  for (const auto& runner : RunnersManager::Instance->Runners) {
    const std::vector<std::pair<std::shared_ptr<SkillModel>, int>> skills{
        {runner->Skill1, Count(runner->Skill1Ranks)},
        {runner->Skill2, Count(runner->Skill2Ranks)},
        {runner->Skill3, Count(runner->Skill3Ranks)}};
    for (const auto& [skill, rankUps] : skills) {
      // Each step compares a rank with the one after it, so a skill with n rank-ups is read up to
      // rank n + 1.
      for (int rank = 1; rank <= rankUps; ++rank) {
        // Six decimals tell whether the figure really changed. Ranks that leave it alone may read
        // the same and are passed over.
        if (skill->GetFigures(nullptr, rank, 6) == skill->GetFigures(nullptr, rank + 1, 6)) continue;
        EXPECT_NE(skill->GetDescription(nullptr, rank), skill->GetDescription(nullptr, rank + 1))
            << runner->RunnerName << " " << skill->Name << " at rank " << rank;
      }
    }
  }
  const auto& bram = *RunnersManager::Instance->GetRunnerModel("Bram_Cobble");
  // One decimal could not tell 0.15 from 0.2, so the text takes two where they are needed and
  // drops the idle zero of 0.20.
  EXPECT_EQ(bram.Skill1->GetDescription(nullptr, 1),
            "Hits the healthiest rival for x0.15 this runner's health.");
  EXPECT_EQ(bram.Skill1->GetDescription(nullptr, 2),
            "Hits the healthiest rival for x0.2 this runner's health.");
  EXPECT_EQ(bram.Skill1->GetDescription(nullptr, 3),
            "Hits the healthiest rival for x0.25 this runner's health.");
}

// A runner whom the tokens of a star chest bring is presented after the chest, also where the game was closed
// on the Victory and the chest comes up at the next start, and only once.
class StarChestAfterRestart : public GameTest {};

TEST_F(StarChestAfterRestart, PresentsTheRunnerThatItsTokensBroughtOnce) {
  Play("include common/midgame.play");
  // The runner must not be owned yet, or the token would bring nobody new to present.
  ASSERT_FALSE(RunnersManager::Instance->GetRunnerUserModel("Jory_Reed"));
  // Every milestone gets the token, so it does not matter which one the script reaches.
  for (const auto& milestone : ExpeditionsManager::Instance->ChallengeGlobalRewards)
    milestone->Reward = std::make_shared<ZundItemTransaction>("token_Jory_Reed", 1);
  // The first relaunch comes before the chest is opened, and the chest must then appear by itself.
  // The second comes after the runner was presented, and the 5 s wait gives a repeated chest or
  // presentation time to show up.
  Play(R"(include common/first_star_chest.play
          relaunch
          until visible ExpeditionDialog/Site_1
          until gone LoadingScreen/Background
          until visible ChestAnimation/TapHint
          tap until NewRunnerAnimation 30 ChestAnimation/Tap
          expect gone ChestAnimation
          tap through NewRunnerAnimation/Tap
          relaunch
          until visible ExpeditionDialog/Site_1
          until gone LoadingScreen/Background
          wait 5
          expect gone ChestAnimation
          expect gone NewRunnerAnimation)");
}

}  // namespace
}  // namespace Zund
