#pragma once

#include "game/progression/rewards/reward_pictures.h"

namespace KolbrinSdk {
class ProgressBar;
}

namespace Zund {

// The card of one reward. A maximized one is larger and names what it shows on a ribbon above it; a small one
// names it along its top.
class RewardGridItem final : public Component {
 public:
  static void Describe(Fields<RewardGridItem>& fields);

  // `type` is "Currency", "Resource" or an item's class. The card shows once its pictures have come, and
  // stays hidden for a type or key that it does not know.
  void Populate(const std::string& type, const std::string& key, double amount, bool maximized);
  void SetRarityLabel(int rarity);
  const std::string& Type() const { return _type; }
  const std::string& Key() const { return _key; }
  // Ends a count that is still running at its final figure, as the card is sent away, so that the last figure
  // seen is the real one.
  void FinishCounting();

  // The card of an artifact's part

  // Shows the first parts, and gives the seconds that the animation takes.
  float SetArtifactPartsCount(int partsBalance, int partsCount, bool animated);
  void GeneratePiecesSpawnPosition(int partsCount);
  void SpawnHitUIPArticles();

 private:
  void Reset();
  void Activate();
  void LoadInto(const Ref<Image>& image, const std::string& atlas, const std::string& sprite);
  void ShowIcon(const std::string& atlas, const std::string& sprite);
  void ShowFramed(const std::string& atlas, const std::string& sprite, int rarity);
  // On the ribbon of a maximized card, or along the top of a small one.
  void ShowTitle(std::string text);
  // These two do nothing on a card that is not maximized.
  void ShowSubtitle(const std::string& textKey);
  void ShowRarityOf(int rarity);

  void ShowAmount(const std::string& sprite, double amount);
  void ShowCount(double amount);
  void ShowToken(int amount);
  void ShowGear();
  void ShowArtifact();
  void ShowArtifactPart();
  void ShowTokens(double tokens, int cost);
  Routine CountTokens(int from, int to, int cost);
  void ShowCountedTokens();

  Ref<Node> Content;
  Ref<Image> Icon;
  Ref<Image> RunnerIcon;
  Ref<Image> RunnerPortrait;
  Ref<Image> RunnerBg;
  Ref<Node> TitleGO;
  Ref<Label> Title;
  // The name on a card that is not maximized.
  Ref<Label> Name;
  Ref<Node> SubtitleGO;
  Ref<Label> Subtitle;
  // Its parent is the amount's row.
  Ref<Label> Amount;
  Ref<Label> RarityLabel;
  std::vector<RarityLabelConfig> RaritiesConfig;
  Ref<Node> LegendaryParticle;
  Ref<Image> ArtifactBg;
  Ref<ProgressBar> TokenProgressBar;
  Ref<Node> TierUpArrow;
  std::vector<Ref<Image>> Parts;
  Ref<Node> BottomSection;
  Vec2 BottomMaximizedPos{0};
  Vec2 BottomMinimizedPos{0};
  // How Content stands on a maximized card.
  float MaximizedScale = 1;
  Vec2 MaximizedPos{0};
  // Where the picture stands, and where and how large on a card with nothing below it.
  Vec2 PicturePos{0};
  Vec2 LonePicturePos{0};
  float LonePictureScale = 1;
  float PartsAppearOrbitRadius = 0.65f;
  float PartsAppearOrbitOffsetAngle = 120;
  float PartsAppearRadius = 0;

  std::string _type;
  std::string _key;
  bool _maximized = false;
  // Where the token count ends.
  int _tokensTo = 0;
  int _tokensCost = 0;
  RoutineHandle _tokenCount;
  std::vector<Vec2> _partsSpawnPositions;
};

}  // namespace Zund
