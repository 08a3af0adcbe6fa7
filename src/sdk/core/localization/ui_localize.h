#pragma once

#include "sdk/sdk.h"

namespace KolbrinSdk {

// Keeps the label of its node showing the text of a key in the current language.
//   "key"  without one, the label's own text is the key
class UILocalize final : public Component {
 public:
  static void Describe(Fields<UILocalize>& fields);

  // Shows the text at once.
  void SetKey(std::string newKey);

  std::string key;

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnLocalize();

  bool mStarted = false;
};

}  // namespace KolbrinSdk
