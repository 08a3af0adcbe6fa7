/*
 * An empty list passes, so content that lists no conditions is open.
 */
#include "sdk/core/prerequisites/prerequisite.h"

namespace KolbrinSdk {

bool PrerequisiteHelper::CheckPrerequisites(const PrerequisiteList& prereqs) {
  return std::ranges::all_of(prereqs, [](const auto& prereq) { return prereq && prereq->Check(); });
}

}  // namespace KolbrinSdk
