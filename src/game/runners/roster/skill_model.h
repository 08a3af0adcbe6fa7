#pragma once

#include <array>

#include "game/game.h"

namespace Zund {

struct RunnerUserModel;

// One of a runner's three skills. It holds no state: `runner` is the record that it acts for, and may be
// null.
class SkillModel : public Record {
 public:
  static void Describe(Fields<SkillModel>& fields);

  // What stands for {0} and {1} in the description.
  using Figures = std::array<std::string, 2>;

  virtual float GetPower(const std::shared_ptr<RunnerUserModel>& runner, int skillRank) const;
  // Localized texts
  virtual std::string GetDescription(const std::shared_ptr<RunnerUserModel>& runner, int skillRank) const;
  virtual std::string GetName(const std::shared_ptr<RunnerUserModel>& runner) const;

  // The figures at that rank with at most `decimals` places; at 1 as the "Multiplier" formatter writes them.
  // None where the text names no figure.
  virtual Figures GetFigures(const std::shared_ptr<RunnerUserModel>& runner, int skillRank,
                             int decimals) const;
  // The figures as the description shows them: one that would read as at the rank before or after, though
  // it differs from it there, takes the places that tell the two apart.
  Figures GetShownFigures(const std::shared_ptr<RunnerUserModel>& runner, int skillRank) const;
  // Without the blank that the formatter leaves for a suffix; past one place, without trailing zeros.
  static std::string Figure(double number, int decimals);

  std::string Name;
  float PowerBase = 0;
  float PowerChange = 0;
};

}  // namespace Zund
