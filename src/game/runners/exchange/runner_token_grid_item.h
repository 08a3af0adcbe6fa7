#pragma once

#include "game/runners/roster/runner_model.h"

namespace Engine {
class CanvasGroup;
class Image;
class Label;
}  // namespace Engine

namespace Zund {

// A cell of the token exchange: one runner's tokens to spend, or a rarity to buy.
class RunnerTokenGridItem final : public Component {
 public:
  static void Describe(Fields<RunnerTokenGridItem>& fields);
  static inline Event<Ref<RunnerTokenGridItem>> OnClick;

  // With no runner, it shows an unknown one of its own rarity.
  void Populate(std::shared_ptr<RunnerModel> model = nullptr);
  const std::string& RunnerName() const { return _model->RunnerName; }
  std::string TokenName() const;

  // Takes that many of the tokens, reading anew how many there are.
  void SelectAmount(int amount);
  void Select() { ShowSelected(true); }
  void Unselect() { ShowSelected(false); }

  RarityType Rarity{};
  int TokensAmount = 0;
  int TokensSelectedAmount = 0;

 private:
  void Click() { OnClick.Raise(this); }
  void ShowSelected(bool selected);

  bool IsTokenToBuy = false;
  Ref<Image> BackgroundImage;
  Ref<Image> PortraitImage;
  Ref<Image> UnknownRunnerIcon;
  Ref<Image> RunnerIcon;
  Ref<Node> TokensAmountContainer;
  Ref<Label> TokensAmountLabel;
  Ref<Node> Content;
  Ref<Node> SelectionCover;
  Ref<Engine::CanvasGroup> CanvasGroup;

  std::shared_ptr<RunnerModel> _model;
  Tween _resize;
};

}  // namespace Zund
