#pragma once

#include "sdk/core/loading/loadable.h"
#include "sdk/core/prerequisites/prerequisite.h"

namespace KolbrinSdk {

// The values of the counter "RateUs".
struct RateUsConstants {
  static constexpr int RATED = 1;
  static constexpr int DONT_ASK_AGAIN = 2;
  static constexpr int NOT_ASKET_YET = 3;
};

// The table "rate_us".
struct RateUsModel {
  static void Describe(Fields<RateUsModel>& fields);

  PrerequisiteList ShowPrereqs;
};

// Keeps the player's answer to the prompt that asks for a rating in the store.
class RateUsManager : public LoadableSingleton<RateUsManager> {
 public:
  void StartLoading() override;

  virtual void SetRateStatus(int newRateStatus);
  virtual void ShowRateUsPanel();

  bool NeedToRate() const { return _rateStatus == RateUsConstants::NOT_ASKET_YET; }
  // Null when the player had answered before this launch.
  std::shared_ptr<KolbrinSdk::RateUsModel> RateUsModel() const { return _rateUsModel; }

 private:
  std::shared_ptr<KolbrinSdk::RateUsModel> _rateUsModel;
  int _rateStatus = 0;
};

}  // namespace KolbrinSdk
