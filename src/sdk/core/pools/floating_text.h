#pragma once

#include "sdk/sdk.h"

namespace Engine {
class Label;
}

namespace KolbrinSdk {

class ObjectPool;

// A pooled label that rises, changes colour and gives itself back.
class FloatingText final : public Component {
 public:
  static void Describe(Fields<FloatingText>& fields);

  void InitializeFloatingText(std::string text, Ref<ObjectPool> pool);
  void Pool();

 private:
  Ref<Label> Text;
  float AmountToMove = 0;
  float TimeToMove = 0;
  Color StartingColor;
  Color EndColor;

  Ref<ObjectPool> _pool;
};

}  // namespace KolbrinSdk
