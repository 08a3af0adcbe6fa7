#pragma once

#include "game/game.h"
#include "sdk/idle/user/idle_user_manager.h"

namespace Zund {

// The idle user whose generators are the sites of the current expedition.
class ZundIdleUserManager final : public IdleUserManager {
 public:
  // Null for anything but a site; no state is ever created here.
  std::shared_ptr<GeneratorUserModel> GetGeneratorFromUser(const std::string& generatorName) override;
  void SoftResetGenerators() override;
  // Starts the current expedition afresh: its sites unstaffed, and its initial points.
  void SetInitialGenerators();

 private:
  void CreateInitialIdleUser() override;
  void RepairStoredUser() override { AddMissingSites(); }
  void AddMissingSites();
};

}  // namespace Zund
