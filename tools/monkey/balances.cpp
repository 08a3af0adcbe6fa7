/*
 * Searches what the player holds for an amount that cannot be right, and lets a script fail on it.
 * The search goes through currencies and items, then the idle resources and sites, and returns a
 * text that the command turns into a ScriptError.
 */
#include "tools/monkey/balances.h"

#include "sdk/backend/player/player_manager.h"
#include "sdk/idle/user/idle_user_manager.h"
#include "tools/driver/script_command.h"

namespace Tools {
namespace {

using namespace KolbrinSdk;

void ExpectBalances(Session&, const Arguments&) {
  if (const std::string fault = ImpossibleBalance(); !fault.empty()) throw ScriptError(fault);
}

}  // namespace

std::string ImpossibleBalance() {
  std::string fault;
  const auto check = [&](const std::string& name, double amount) {
    // NaN < 0 is false, so the sign alone would let NaN through; infinity is caught too. Each
    // fault replaces the one before, so of several the last is named.
    if (!std::isfinite(amount) || amount < 0) fault = fmt::format("{} stands at {}", name, amount);
  };
  if (PlayerManager::Instance) {
    for (const auto& [mode, record] : PlayerManager::Instance->GetAllPlayerInfoModels()) {
      for (const auto& [currency, amount] : record->Currencies) check(currency, amount);
      for (const auto& item : record->Items) check(item->Name, item->AmountRemaining);
    }
  }
  if (IdleUserManager::Instance) {
    const IdleUserModel& user = IdleUserManager::Instance->GetUser();
    for (const auto& [resource, amount] : user.Resources) check(resource, amount);
    for (const auto& [site, state] : user.Generators) {
      check(site + "'s level", state->Amount);
      check(site + "'s store", state->Generated);
      check(site + "'s cycle", state->ProductionTime);
    }
  }
  return fault;
}

REGISTER_SCRIPT_COMMAND("expect balances", ": nothing that the player owns is negative or not a number",
                        ExpectBalances);

}  // namespace Tools
