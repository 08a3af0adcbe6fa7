#pragma once

#include "game/game.h"

namespace Engine {
class Button;
class Image;
class Label;
class Material;
}  // namespace Engine

namespace KolbrinSdk {
struct GeneratorItemModel;
}

namespace Zund {

class ImageMaterialGroup;
struct RunnerModel;
class SingleStarTierIndicator;
class SitePictures;

// A runner as a candidate for a site, or an empty cell. One of another type than the site takes is grey and
// cannot be pressed: nothing else enforces that rule.
class ExpeditionRunnerGridItem final : public Component {
 public:
  static void Describe(Fields<ExpeditionRunnerGridItem>& fields);

  // Its sprites join the caller's group. A null runner makes it an empty cell.
  void PopulateRunner(std::shared_ptr<RunnerModel> runnerModel, std::shared_ptr<GeneratorItemModel> site,
                      Owner& caller, Action callback);
  // Empty for an empty cell.
  std::string RunnerName() const;
  void SetSiteCoinsMultiplier();

  // Its press: assigns the runner, or opens its information when it works here already.
  void Assign();
  void OpenInfo();

  // Named after its runner, or "Empty".
  Ref<Node> Content;
  Ref<Node> None;
  Ref<Button> SelectButton;
  Ref<ImageMaterialGroup> RunnerIconGroup;
  Ref<Image> RunnerIcon;
  Ref<Image> RarityPortrait;
  Ref<Image> RarityTopPortrait;
  Ref<Image> RarityBg;
  Ref<Image> Type;
  Ref<Label> Level;
  Ref<SingleStarTierIndicator> Tier;
  Ref<Label> RunnerSiteCoinsMultiplier;
  // It works at another site.
  Ref<Node> WorkingTag;
  Ref<ImageMaterialGroup> SpecialtyGroup;
  Ref<Image> SpecialtyIcon;
  Ref<Image> SpecialtyIcon2;
  Ref<Image> SpecialtyBonusIcon;
  Ref<Image> SpecialtyBonusIcon2;
  Asset<Material> GrayscaleMat;

 private:
  void OnEnable() override;
  void ShowPictures(const SitePictures& pictures);
  void ShowFitness();
  bool WorksHere() const;

  std::shared_ptr<RunnerModel> _model;
  std::shared_ptr<GeneratorItemModel> _site;
};

}  // namespace Zund
