#pragma once

#include "game/runners/roster/skill_model.h"

namespace KolbrinSdk {
class SpecificGeneratorMultiplier;
}

namespace Zund {

// A runner's second or third skill, which acts on the site where it works when their specialties match. Its
// modifier has a group of its own per runner and kind, so it multiplies with the site's other factors.
class SpecialtySkill : public SkillModel {
 public:
  Figures GetFigures(const std::shared_ptr<RunnerUserModel>& runner, int skillRank,
                     int decimals) const override;
  // What the skill does at that rank, in a few words that fit under its icon on a card.
  std::string GetEffect(const std::shared_ptr<RunnerUserModel>& runner, int skillRank) const;

  void Apply(const std::string& runnerName, const std::string& siteName, int rank) const;
  // Takes every effect of this kind off for that runner, whichever site it is on.
  void Revert(const std::string& runnerName) const;
  // A sprite of the atlas "UI".
  virtual std::string GetIconName() const = 0;

 private:
  virtual std::shared_ptr<SpecificGeneratorMultiplier> NewModifier() const = 0;
  virtual std::string TagSuffix() const = 0;
};

// Raises the site's yield.
class SpecialtyProductionMultiplier final : public SpecialtySkill {
 public:
  // PowerBase plus PowerChange to the power of the rank.
  float GetPower(const std::shared_ptr<RunnerUserModel>& runner, int skillRank) const override;
  std::string GetIconName() const override { return "icon_coinmult"; }

 private:
  std::shared_ptr<SpecificGeneratorMultiplier> NewModifier() const override;
  std::string TagSuffix() const override { return "_SpecCoins"; }
};

// Divides the length of the site's cycle.
class SpecialtyTimeMultiplier final : public SpecialtySkill {
 public:
  std::string GetIconName() const override { return "icon_timereduction"; }

 private:
  std::shared_ptr<SpecificGeneratorMultiplier> NewModifier() const override;
  std::string TagSuffix() const override { return "_SpecTime"; }
};

// Multiplies the site's prices, so its power is below 1.
class SpecialtyCostMultiplier final : public SpecialtySkill {
 public:
  std::string GetIconName() const override { return "icon_worker_costreduction"; }

 private:
  std::shared_ptr<SpecificGeneratorMultiplier> NewModifier() const override;
  std::string TagSuffix() const override { return "_SpecCost"; }
};

}  // namespace Zund
