/*
 * Levels, promotes and equips runners through the roster and each runner's sheet. Train reads all
 * the cards, plans a target level for each runner and works on those that fall short, then starts
 * over as long as something has improved. WorkOn is the shared way through the list for Train and
 * Outfit: it opens a sheet, does the work and closes the sheet again. Results go into the
 * notebook, whose strength counter tells Train whether another pass is worthwhile.
 */
#include "tools/player/trainer.h"

#include <set>

#include "tools/player/way_home.h"

namespace Tools {
namespace {

constexpr const char* ROSTER = "RunnersDialog/List";
constexpr int GEAR_SLOTS = 4;

}  // namespace

bool Trainer::OpenRoster() {
  if (!OpenScreen(_hands, "Runners", "RunnerTabsDialog")) return false;
  if (!_hands.Find(ROSTER)) _hands.Tap("RunnersTab");
  return _hands.Await(ROSTER);
}

Trainer::Card Trainer::Read(const Ref<Node>& card) {
  const std::vector<std::string> tokens = Text::Split(_hands.Text(_hands.Find(card, "Tokens")), '/');
  // Tokens shown as "12/10" allow a promotion, "8/10" do not, and a text that does not split into
  // two parts counts as not ready.
  return {RunnerNamed(_hands.Picture(_hands.Find(card, "Portrait/Icon"))),
          RoundToInt(_hands.Figure(_hands.Find(card, "LevelTag"))),
          static_cast<bool>(_hands.Find(card, "ArrowUp")),
          tokens.size() == 2 && FigureIn(tokens[0]) >= FigureIn(tokens[1])};
}

void Trainer::WorkOn(const std::function<bool(const Card&)>& wanted,
                     const std::function<void(const Card&)>& work) {
  _hands.Browse(ROSTER, "RunnerGridItem", [&](const Ref<Node>& node) {
    const Card card = Read(node);
    // A card that is unwanted or will not open is passed over, and the browsing goes on to the
    // next.
    if (!wanted(card) || !_hands.Tap(node) || !_hands.Await("RunnerInfoDialog/MainTab")) return true;
    work(card);
    ClosePopups(_hands);
    return true;
  });
}

void Trainer::Train() {
  bool triedReserve = false;
  // Starting from -1 guarantees a first pass. A pass that leaves the strength unchanged is the
  // last, which keeps a failing tap from looping for good.
  for (int before = -1; before != _notes.Strength && OpenRoster();) {
    before = _notes.Strength;
    std::vector<Card> cards;
    _hands.Browse(ROSTER, "RunnerGridItem", [&](const Ref<Node>& node) {
      cards.push_back(Read(node));
      _notes.Levels[cards.back().Name] = cards.back().Level;
      return true;
    });
    std::map<std::string, int> plan = Plan(cards);
    // When the crew cannot go on, any runner will do for a task that only counts levels.
    const std::string counting = _notes.TaskWith({"Level up runners"});
    const auto reserve = std::ranges::find_if(cards, &Card::CanLevelUp);
    // The flag comes last in the condition, so it is used up only when a reserve runner is really
    // chosen. A runner of level 12 and a task figure of 5 give the target 17; without such a task
    // the figure is 0 and nobody becomes due.
    if (plan.empty() && reserve != cards.end() && !std::exchange(triedReserve, true))
      plan[reserve->Name] = reserve->Level + RoundToInt(FigureIn(counting));
    const auto isDue = [&](const Card& card) {
      // A runner missing from the plan gets the target 0 here, and so is due only for a promotion.
      return card.CanTierUp || (card.CanLevelUp && card.Level < plan[card.Name]);
    };
    if (std::ranges::none_of(cards, isDue)) break;
    WorkOn(isDue, [&](const Card& card) {
      if (card.CanTierUp) TierUp(card.Name);
      LevelUp(card.Name, plan[card.Name]);
    });
  }
  ReturnToIsland(_hands);
}

std::map<std::string, int> Trainer::Plan(const std::vector<Card>& cards) const {
  std::map<std::string, int> plan;
  std::set<int> levels;
  for (const Card& card : cards) {
    const std::string task = _notes.TaskWith({"Train " + card.Name});
    // A task that names a runner overrides the whole plan, so that resources are not spent on the
    // rest of the crew first.
    if (card.CanLevelUp && card.Level < FigureIn(task)) return {{card.Name, RoundToInt(FigureIn(task))}};
    if (card.CanLevelUp && _notes.IsInCrew(card.Name)) levels.insert(card.Level);
  }
  if (levels.empty()) return plan;
  // The lowest are raised to the next level up: 10, 12 and 15 give 12, later 12 and 15 give 15,
  // and 15 alone gives 16. Crew members who cannot level up are left out of the set, and so do not
  // hold the others back.
  const int next = levels.size() > 1 ? *std::next(levels.begin()) : *levels.begin() + 1;
  for (const auto& [site, runner] : _notes.Crew) plan[runner] = next;
  return plan;
}

void Trainer::TierUp(const std::string& runner) {
  if (!_hands.Tap("RunnerInfoDialog/TierUp") || !_hands.TapSoon("TierUpDialog/Confirm")) return;
  _notes.Note(Deed::RunnerTier, runner);
  _hands.Wait(1);
}

void Trainer::LevelUp(const std::string& runner, int level) {
  const auto shown = [this] {
    return RoundToInt(_hands.Figure(_hands.Find("RunnerInfoDialog/LevelCard/Level")));
  };
  for (int before = shown(); before < level && _hands.Find("RunnerInfoDialog/LevelUp/Arrow");
       before = shown()) {
    _hands.TapSoon("RunnerInfoDialog/LevelUp");
    AnswerPrompts(_hands);
    // A tap that raised nothing ends the work, as the loop would otherwise repeat it without end.
    if (shown() <= before) return;
    _notes.Levels[runner] = shown();
    _notes.Note(Deed::RunnerLevel, fmt::format("{} {}", runner, shown()));
  }
}

void Trainer::Outfit() {
  if (!OpenRoster()) return;
  // Spares are sold only after the last crew member has chosen. If one of them cannot be
  // outfitted, the count stays above 0 and nothing is sold.
  int left = Count(_notes.Crew);
  WorkOn([this](const Card& card) { return _notes.IsInCrew(card.Name); },
         [&](const Card& card) {
           if (!_hands.Tap("RunnerInfoDialog/GearTab") || !_hands.TapSoon("Gear/Head")) return;
           for (int slot = 0; slot < GEAR_SLOTS; ++slot) {
             FillSlot(card.Name);
             _hands.Tap(_hands.Find("AssignGearDialog/Next"), Hands::QUICK_SECONDS);
           }
           _hands.Tap("AssignGearDialog/Close");
           if (--left == 0) SellSpares();
           _hands.Tap("RunnerInfoDialog/MainTab");
         });
  ReturnToIsland(_hands);
}

void Trainer::FillSlot(const std::string& runner) {
  const auto rarityOf = [this](const Ref<Node>& piece) {
    return FigureIn(_hands.Picture(_hands.Find(piece, "Bg")));
  };
  const double worn = rarityOf(_hands.Find("AssignGearDialog/SelectedItem"));
  Ref<Node> best;
  for (const Ref<Node>& piece : _hands.All("AssignGearDialog/List/GearItemSlot")) {
    // A piece must be strictly rarer than both the worn one and the best so far, so equal gear is
    // never swapped.
    if (!_hands.Find(piece, "Worn") && rarityOf(piece) > std::max(worn, rarityOf(best)) &&
        _hands.CanTap(piece))
      best = piece;
  }
  if (_hands.Tap(best) && _hands.Tap("AssignGearDialog/Equip")) _notes.Note(Deed::GearEquipped, runner);

  const auto level = [this] { return _hands.Figure(_hands.Find("AssignGearDialog/LevelBar")); };
  // Read after equipping, so that the new piece's own level is not mistaken for an upgrade.
  const double before = level();
  if (_hands.Tap("AssignGearDialog/Upgrade") && level() > before) _notes.Note(Deed::GearUpgraded, runner);
}

void Trainer::SellSpares() {
  if (!_hands.TapSoon("Gear/Sell")) return;
  if (_hands.TapSoon("SellGearDialog/Auto") && _hands.Tap("SellGearDialog/Sell"))
    _hands.TapSoon("Confirmation/Yes");
  AnswerPrompts(_hands);
  _hands.TapSoon("SellGearDialog/Close");
}

void Trainer::ActivateFamilies() {
  if (OpenScreen(_hands, "Runners", "RunnerTabsDialog") && _hands.Tap("FamiliesTab") &&
      _hands.Await("FamilyDialog/List")) {
    // A button is tapped until it no longer responds, and each tap that lands is noted as one
    // activation.
    _hands.Browse("FamilyDialog/List", "Activate", [this](const Ref<Node>& button) {
      while (_hands.Tap(button)) _notes.Note(Deed::FamilyActivated, button->Parent()->Name());
      return true;
    });
  }
  ReturnToIsland(_hands);
}

}  // namespace Tools
