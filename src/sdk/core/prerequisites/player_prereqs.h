#pragma once

#include "sdk/core/prerequisites/comparison_helper.h"
#include "sdk/core/prerequisites/prerequisite.h"
#include "sdk/core/setup/game_mode_manager.h"

namespace KolbrinSdk {

// A condition on the player's record of a game mode, with the stored value on the left. What is missing
// from the record counts as 0 or false.
class PlayerPrereq : public IPrerequisite {
 public:
  static void Describe(Fields<PlayerPrereq>& fields);

  std::string Comparison = ComparisonConstants::EQ;
  // "None" becomes, for good, the mode that is current at the first check.
  std::string GameMode = GameModeConstants::NONE;

 protected:
  const std::string& ResolvedMode();
};

// One that holds the value under a key against an amount.
class KeyAmountPrereq : public PlayerPrereq {
 public:
  static void Describe(Fields<KeyAmountPrereq>& fields);

  std::string Key;
  int Amount = 0;
};

class CounterPrereq final : public KeyAmountPrereq {
 public:
  bool Check() override;
};

// The timer's stored value.
class StartTimerPrereq final : public KeyAmountPrereq {
 public:
  bool Check() override;
};

// The seconds since the timer's stored value.
class TimerPrereq : public KeyAmountPrereq {
 public:
  bool Check() override;

 protected:
  int64_t StoredTime();
};

class CurrencyPrereq final : public PlayerPrereq {
 public:
  static void Describe(Fields<CurrencyPrereq>& fields);
  bool Check() override;

  std::string Currency;
  int Amount = 0;
};

class FlagPrereq final : public PlayerPrereq {
 public:
  static void Describe(Fields<FlagPrereq>& fields);
  bool Check() override;

  std::string Key;
  bool Value = false;
};

}  // namespace KolbrinSdk
