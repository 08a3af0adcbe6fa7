#pragma once

#include "game/game.h"

namespace Zund {

struct RunnerUserModel;

// One of a runner's three skills. It holds no state: `runner` is the record that it acts for, and may be
// null.
class SkillModel : public Record {
 public:
  static void Describe(Fields<SkillModel>& fields);

  virtual float GetPower(const std::shared_ptr<RunnerUserModel>& runner, int skillRank) const;
  // Localized texts
  virtual std::string GetDescription(const std::shared_ptr<RunnerUserModel>& runner, int skillRank) const;
  virtual std::string GetName(const std::shared_ptr<RunnerUserModel>& runner) const;

  std::string Name;
  float PowerBase = 0;
  float PowerChange = 0;
};

}  // namespace Zund
