#pragma once

#include "engine/core.h"
#include "engine/ui/label.h"
#include "platform/store/store.h"

namespace Platform {

// The embedded store's payment sheet. The back key cancels it.
class PurchaseSheet final : public Engine::Component {
 public:
  static void Describe(Engine::Fields<PurchaseSheet>& fields);

  void Populate(const StoreProduct& product);

  // Once, as it leaves, with whether the player accepted.
  Engine::Event<bool> OnAnswered;

 private:
  void OnEnable() override;
  void Accept() { Answer(true); }
  void Cancel() { Answer(false); }
  void Answer(bool accepted);

  Engine::Ref<Engine::Label> Title;
  Engine::Ref<Engine::Label> Price;
};

}  // namespace Platform
