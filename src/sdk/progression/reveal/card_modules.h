#pragma once

#include "sdk/progression/reveal/sequential_modular_behavior.h"

// The modules of a reveal panel that make and show its cards.
namespace KolbrinSdk {

class BaseRevealGridItem;
class RevealPanel;

using RevealCards = std::vector<Ref<BaseRevealGridItem>>;

// Makes a card for each entry, and keeps it for later runs. List it before the modules that show cards.
class CacheGridItemsToReveal final : public BaseSequentialModularBehavior {
 public:
  static void Describe(Fields<CacheGridItemsToReveal>& fields);

  bool Initialize() override;
  // Those of this run, in the entries' order.
  const RevealCards& GetRevealGridItems() const { return _gridItemsToUse; }

  // Stays inactive: cards wait here.
  Ref<Node> DefaultContainer;
  std::string GridItemTemplateName;
  Ref<KolbrinSdk::RevealPanel> RevealPanel;

 private:
  void Begin() override;
  void Execution() override { EndExecution(); }
  Ref<BaseRevealGridItem> CardFor(const std::string& id);

  TextMap<Ref<BaseRevealGridItem>> _allRevealGridItemsCache;
  RevealCards _gridItemsToUse;
};

// Each card grows, waits for the continue button and shrinks.
class ShowGridItemsOneByOneByScaling final : public BaseSequentialModularBehavior {
 public:
  static void Describe(Fields<ShowGridItemsOneByOneByScaling>& fields);

  bool Initialize() override;
  void OnShowNextClick();
  void OnSkipClick();

  Ref<Node> SingleGridItemContainer;
  // In seconds.
  float AnimationSpeed = 0.6f;
  Ease InEaseAnimation = Ease::Linear;
  Ease OutEaseAnimation = Ease::Linear;
  Ref<Node> SkipButton;
  Ref<Node> ContinueButton;
  Ref<KolbrinSdk::CacheGridItemsToReveal> CacheGridItemsToReveal;

 private:
  void Begin() override;
  void Execution() override;
  void End() override { ShowButtons(false); }
  void ShowButtons(bool shown);

  // The first is the one that is showing.
  std::deque<Ref<BaseRevealGridItem>> _gridItemsQueue;
  Tween _scaling;
  bool _waitsForContinue = false;
};

// All cards grow into a grid, back to back.
class ShowGridItemsSummary final : public BaseSequentialModularBehavior {
 public:
  static void Describe(Fields<ShowGridItemsSummary>& fields);

  bool Initialize() override;
  void OnSkipClick() { _sequence.Complete(); }

  Ref<Node> SummaryGridLayoutGroup;
  Ref<Node> SkipButton;
  float SingleItemScaleAnimationTime = 0.3f;
  // Comes once, before the first card.
  float AnimationDelayBetweenItems = 0.02f;
  Ease SingleItemEaseAnimation = Ease::Linear;
  Ref<KolbrinSdk::CacheGridItemsToReveal> CacheGridItemsToReveal;

 private:
  void Begin() override;
  void Execution() override;
  void End() override { SkipButton->SetActive(false); }

  RevealCards _gridItems;
  Sequence _sequence;
};

}  // namespace KolbrinSdk
