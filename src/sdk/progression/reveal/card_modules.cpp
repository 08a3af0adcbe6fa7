/*
 * Makes the cards of a reveal and presents them in two ways, one at a time or together in a grid.
 * The caching module takes cards from the panel's pool while it initializes, and the showing
 * modules copy its list in their own Initialize, so it has to come earlier in the sequence. The
 * modules share the same card objects: each Begin moves them under its own container and resets
 * their scale or visibility as it needs. A module hands control on by calling EndExecution, often
 * from an animation's completion.
 */
#include "sdk/progression/reveal/card_modules.h"

#include "sdk/core/helpers/log_helper.h"
#include "sdk/core/pools/object_pool.h"
#include "sdk/progression/reveal/base_reveal_grid_item.h"
#include "sdk/progression/reveal/reveal_panel.h"

namespace KolbrinSdk {

REGISTER_TYPE(CacheGridItemsToReveal);
REGISTER_TYPE(ShowGridItemsOneByOneByScaling);
REGISTER_TYPE(ShowGridItemsSummary);

void CacheGridItemsToReveal::Describe(Fields<CacheGridItemsToReveal>& fields) {
  fields.Optional("DefaultContainer", &CacheGridItemsToReveal::DefaultContainer)
      .Required("GridItemTemplateName", &CacheGridItemsToReveal::GridItemTemplateName)
      .Optional("RevealPanel", &CacheGridItemsToReveal::RevealPanel);
}

bool CacheGridItemsToReveal::Initialize() {
  if (DefaultContainer) DefaultContainer->SetActive(false);
  // Both references are optional fields, so they are checked here; if both are missing, the
  // message names the container.
  if (!DefaultContainer || !RevealPanel) {
    LogHelper::LogError(fmt::format(
        "Unable to initialize BaseSequentialModularBehavior. Missing inspector reference for the {}",
        DefaultContainer ? "RevealPanel" : "default grid item container"));
    return false;
  }

  // The list is rebuilt for each run, but the cache by id survives, so an id seen before gets its
  // old card back.
  _gridItemsToUse.clear();
  for (const RevealEntryModel& entry : RevealPanel->GetCachedRevealEntries()) {
    const Ref<BaseRevealGridItem> card = CardFor(entry.Id);
    // An entry without a card is left out, and the others are still revealed.
    if (!card) continue;
    _gridItemsToUse.push_back(card);
    // Done for reused cards too, since they still show the amount of an earlier run.
    card->Populate(entry.Id, entry.Amount);
  }
  return true;
}

Ref<BaseRevealGridItem> CacheGridItemsToReveal::CardFor(const std::string& id) {
  // A null card in the cache counts as a miss and is replaced from the pool.
  if (const Ref<BaseRevealGridItem> cached = _allRevealGridItemsCache.GetOr(id)) return cached;
  const Ref<Node> node = RevealPanel->Pool->GetObjectForType(GridItemTemplateName, DefaultContainer);
  if (!node) {
    LogHelper::LogWarning(fmt::format("The pool has no template {}", GridItemTemplateName));
    return nullptr;
  }
  const Ref<BaseRevealGridItem> card = node->Get<BaseRevealGridItem>();
  if (card) return _allRevealGridItemsCache[id] = card;
  LogHelper::LogWarning(fmt::format("The template {} has no BaseRevealGridItem", GridItemTemplateName));
  // The unusable node is not cached, so the next run asks the pool again.
  node->Destroy();
  return nullptr;
}

void CacheGridItemsToReveal::Begin() {
  if (!DefaultContainer) {
    return LogHelper::LogWarning(
        "Unable to set all grid items into the default container. Null inspector reference");
  }
  // Covers the whole cache, not just this run's cards. If one run revealed gold and gems and the
  // next reveals gold alone, the gems card must leave the grid where the first run put it.
  for (const auto& [id, card] : _allRevealGridItemsCache) {
    if (card) {
      card->GetNode()->SetParent(DefaultContainer, Keep::LocalValues);
    } else {
      LogHelper::LogWarning("Unable to set all grid item into the default container. Null listed grid item");
    }
  }
}

void ShowGridItemsOneByOneByScaling::Describe(Fields<ShowGridItemsOneByOneByScaling>& fields) {
  using Module = ShowGridItemsOneByOneByScaling;
  fields.Required("SingleGridItemContainer", &Module::SingleGridItemContainer)
      .Optional("AnimationSpeed", &Module::AnimationSpeed)
      .Optional("InEaseAnimation", &Module::InEaseAnimation)
      .Optional("OutEaseAnimation", &Module::OutEaseAnimation)
      .Required("SkipButton", &Module::SkipButton)
      .Required("ContinueButton", &Module::ContinueButton)
      .Required("CacheGridItemsToReveal", &Module::CacheGridItemsToReveal)
      .Action("OnShowNextClick", &Module::OnShowNextClick)
      .Action("OnSkipClick", &Module::OnSkipClick);
}

bool ShowGridItemsOneByOneByScaling::Initialize() {
  // A tween left from an interrupted run would otherwise complete against the new queue.
  _scaling.Kill();
  _waitsForContinue = false;
  const RevealCards& cards = CacheGridItemsToReveal->GetRevealGridItems();
  // A copy, because showing the cards uses the queue up, while the summary module still needs the
  // full list.
  _gridItemsQueue.assign(cards.begin(), cards.end());
  ShowButtons(false);
  return true;
}

void ShowGridItemsOneByOneByScaling::ShowButtons(bool shown) {
  SkipButton->SetActive(shown);
  ContinueButton->SetActive(shown);
}

void ShowGridItemsOneByOneByScaling::Begin() {
  for (const Ref<BaseRevealGridItem>& card : _gridItemsQueue) {
    Node& node = *card->GetNode();
    node.SetParent(SingleGridItemContainer, Keep::LocalValues);
    node.SetAnchors(Vec2(0.5f), Vec2(0.5f));
    node.SetAnchoredPosition(Vec2(0));
    // Zero scale and inactive is the resting state: the cards share one spot, and Execution wakes
    // them one by one.
    node.SetLocalScale(0);
    node.SetActive(false);
  }
  ShowButtons(true);
}

// Handles the front card and is called again after each one is removed. With three cards it runs
// four times, and the fourth call finds the queue empty and ends the module.
void ShowGridItemsOneByOneByScaling::Execution() {
  if (_gridItemsQueue.empty()) return EndExecution();
  _gridItemsQueue.front()->SetActive(true);
  _scaling = Animate(_gridItemsQueue.front()).Scale(1, AnimationSpeed).Eased(InEaseAnimation);
  _scaling.OnComplete([this] { _waitsForContinue = true; });
}

void ShowGridItemsOneByOneByScaling::OnShowNextClick() {
  // Taking the flag makes a second tap during the shrinking do nothing; so does a tap while the
  // card still grows.
  if (!std::exchange(_waitsForContinue, false)) return;
  _scaling = Animate(_gridItemsQueue.front()).Scale(0, AnimationSpeed).Eased(OutEaseAnimation);
  _scaling.OnComplete([this] {
    _gridItemsQueue.front()->SetActive(false);
    // The card stays at the front until it has shrunk, because the tween's callback reads it from
    // there.
    _gridItemsQueue.pop_front();
    Execution();
  });
}

void ShowGridItemsOneByOneByScaling::OnSkipClick() {
  // With no tween and no waiting card there is nothing to skip, and the module must not be ended
  // from here.
  if (!_scaling && !_waitsForContinue) return;
  // Must come before the queue is emptied, since the shrinking tween's callback uses the front
  // card.
  _scaling.Kill();
  _waitsForContinue = false;
  // Covers the showing card and those not yet shown, leaving them as if they had been shown and
  // shrunk.
  for (const Ref<BaseRevealGridItem>& card : std::exchange(_gridItemsQueue, {})) {
    card->GetNode()->SetLocalScale(0);
    card->SetActive(false);
  }
  EndExecution();
}

void ShowGridItemsSummary::Describe(Fields<ShowGridItemsSummary>& fields) {
  using Module = ShowGridItemsSummary;
  fields.Required("SummaryGridLayoutGroup", &Module::SummaryGridLayoutGroup)
      .Required("SkipButton", &Module::SkipButton)
      .Optional("SingleItemScaleAnimationTime", &Module::SingleItemScaleAnimationTime)
      .Optional("AnimationDelayBetweenItems", &Module::AnimationDelayBetweenItems)
      .Optional("SingleItemEaseAnimation", &Module::SingleItemEaseAnimation)
      .Required("CacheGridItemsToReveal", &Module::CacheGridItemsToReveal)
      .Action("OnSkipClick", &Module::OnSkipClick);
}

bool ShowGridItemsSummary::Initialize() {
  _sequence.Kill();
  _gridItems = CacheGridItemsToReveal->GetRevealGridItems();
  SkipButton->SetActive(false);
  return true;
}

void ShowGridItemsSummary::Begin() {
  for (const Ref<BaseRevealGridItem>& card : _gridItems) {
    // Cards arrive inactive from the one-by-one module, so they are switched on here, with zero
    // scale to keep them unseen until their turn.
    card->SetActive(true);
    card->GetNode()->SetParent(SummaryGridLayoutGroup, Keep::LocalValues);
    card->GetNode()->SetLocalScale(0);
  }
  SkipButton->SetActive(true);
}

void ShowGridItemsSummary::Execution() {
  _sequence = AnimateSequence();
  for (const Ref<BaseRevealGridItem>& card : _gridItems)
    _sequence.Append(Animate(card).Scale(1, SingleItemScaleAnimationTime).Eased(SingleItemEaseAnimation));
  // With the default times, four cards take 0.02 + 4 × 0.3 = 1.22 seconds. OnSkipClick completes
  // this sequence rather than ending the module itself, so both ways out rely on this callback.
  _sequence.Delay(AnimationDelayBetweenItems).OnComplete([this] { EndExecution(); });
}

}  // namespace KolbrinSdk
