/*
 * Builds a skill's localized name and description and computes its power from its rank. The
 * description fetches the figures for the given rank and the ranks beside it, and picks enough
 * decimals for the difference between ranks to show.
 */
#include "game/runners/roster/skill_model.h"

#include <cmath>

#include "sdk/core/formatters/format_helper.h"
#include "sdk/core/localization/localization.h"

namespace Zund {

void SkillModel::Describe(Fields<SkillModel>& fields) {
  fields.Required("Name", &SkillModel::Name)
      .Optional("PowerBase", &SkillModel::PowerBase)
      .Optional("PowerChange", &SkillModel::PowerChange);
}

// PowerBase is the value before the first rank: with a base of 2 and a change of 0.5, rank 1
// already gives 2.5.
float SkillModel::GetPower(const std::shared_ptr<RunnerUserModel>&, int skillRank) const {
  return PowerBase + PowerChange * static_cast<float>(skillRank);
}

std::string SkillModel::GetDescription(const std::shared_ptr<RunnerUserModel>& runner, int skillRank) const {
  const std::string text = Localization::Get("Skill_" + Name + "_description");
  const Figures shown = GetShownFigures(runner, skillRank);
  return shown == Figures{} ? text : Format(text, shown[0], shown[1]);
}

SkillModel::Figures SkillModel::GetFigures(const std::shared_ptr<RunnerUserModel>&, int, int) const {
  return {};
}

// Starts each figure at one decimal and adds more while it reads the same as at a neighbouring
// rank. If 1.21 and 1.24 both read 1.2, two decimals are used. Figures that are equal even at six
// decimals are not widened.
SkillModel::Figures SkillModel::GetShownFigures(const std::shared_ptr<RunnerUserModel>& runner,
                                                int skillRank) const {
  constexpr int MOST_DECIMALS = 3;
  constexpr int EXACT_DECIMALS = 6;
  const Figures exact = GetFigures(runner, skillRank, EXACT_DECIMALS);
  std::array<int, 2> decimals{1, 1};
  for (const int next : {skillRank - 1, skillRank + 1}) {
    // Ranks start at 1, so the first rank is compared only with the one above.
    if (next < 1) continue;
    const Figures nextExact = GetFigures(runner, next, EXACT_DECIMALS);
    for (size_t i = 0; i < decimals.size(); ++i) {
      while (decimals[i] < MOST_DECIMALS && nextExact[i] != exact[i] &&
             GetFigures(runner, next, decimals[i])[i] == GetFigures(runner, skillRank, decimals[i])[i])
        ++decimals[i];
    }
  }
  const Figures plain = GetFigures(runner, skillRank, decimals[0]);
  return {plain[0], GetFigures(runner, skillRank, decimals[1])[1]};
}

std::string SkillModel::Figure(double number, int decimals) {
  if (decimals <= 1 || std::abs(number) >= 1000)
    return Text::Trim(FormatHelper::FormatNumber(number, "Multiplier"));
  // There are at least two decimals here, so stripping zeros stops at the point at the latest:
  // 10.00 becomes "10", not "1".
  std::string text = fmt::format("{:.{}f}", number, decimals);
  while (text.ends_with('0')) text.pop_back();
  if (text.ends_with('.')) text.pop_back();
  // A tiny negative number can round to "-0.00", which the stripping turns into "-0".
  return text == "-0" ? "0" : text;
}

std::string SkillModel::GetName(const std::shared_ptr<RunnerUserModel>&) const {
  return Localization::Get("Skill_" + Name + "_name");
}

}  // namespace Zund
