#pragma once

#include "sdk/sdk.h"

namespace KolbrinSdk {

struct ShopItemModel;

// Cuts time into the periods after which a shop item or section is restocked. The start of the running period
// lives in the player's data under its owner's id. Times are seconds on the server clock.
class ShopTimer : public Record {
 public:
  static void Describe(Fields<ShopTimer>& fields);

  // Reads the stored state of that owner.
  virtual void InitTimer(const std::string& id);
  // True when the period was over; the next has then been started.
  virtual bool UpdateTimer(const std::string& id);

  // Negative once the period is over. The second form reads the stored start first, and answers the same for
  // every kind of timer.
  virtual int64_t GetRemainingTime() const;
  int64_t GetRemainingTime(const std::string& id);

  int Duration = 0;

 protected:
  virtual void StartTimer();
  virtual void EndTimer() {}
  void StoreStart(int64_t start);

  std::string _id;

 private:
  int64_t _timer = 0;
};

// Its periods step from a time of day, in UTC.
class DaytimeShopTimer final : public ShopTimer {
 public:
  static void Describe(Fields<DaytimeShopTimer>& fields);

  // Its date is ignored.
  DateTime StartingTime;

 private:
  void StartTimer() override;
};

// Runs only after something has set it off, and until then has no time left.
class ActionShopTimer : public ShopTimer {
 public:
  virtual bool IsTimerActive() const = 0;

  using ShopTimer::GetRemainingTime;
  int64_t GetRemainingTime() const override { return IsTimerActive() ? ShopTimer::GetRemainingTime() : 0; }
};

// Each matching purchase starts its period anew.
class PurchaseShopTimer : public ActionShopTimer {
 public:
  void InitTimer(const std::string& id) override;
  bool IsTimerActive() const override { return _activated; }

 private:
  virtual bool IsSetOffBy(const ShopItemModel& item) const = 0;

  void StartTimer() override;
  void EndTimer() override { SetActivated(false); }
  void Activate(const std::string& shopItemId);
  void SetActivated(bool activated);

  bool _activated = false;
  // Holds its subscription to purchases, from the first InitTimer on.
  std::shared_ptr<Owner> _suscribed;
};

class PurchaseItemShopTimer final : public PurchaseShopTimer {
 public:
  static void Describe(Fields<PurchaseItemShopTimer>& fields);

  std::string ItemId;

 private:
  bool IsSetOffBy(const ShopItemModel& item) const override;
};

class PurchaseSectionShopTimer final : public PurchaseShopTimer {
 public:
  static void Describe(Fields<PurchaseSectionShopTimer>& fields);

  std::string SectionId;

 private:
  bool IsSetOffBy(const ShopItemModel& item) const override;
};

}  // namespace KolbrinSdk
