#pragma once

#include "sdk/sdk.h"

namespace KolbrinSdk {

// A condition, written in a table with its "$type", that gates a piece of content.
class IPrerequisite : public Record {
 public:
  virtual bool Check() { return false; }
  // What to tell the player about it.
  virtual std::string Localize() const { return {}; }
};

using PrerequisiteList = std::vector<std::shared_ptr<IPrerequisite>>;

class PrerequisiteHelper {
 public:
  // True when all pass. It stops at the first that does not; a null element does not.
  static bool CheckPrerequisites(const PrerequisiteList& prereqs);
};

}  // namespace KolbrinSdk
