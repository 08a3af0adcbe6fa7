#pragma once

#include "game/game.h"

namespace Engine {
class Image;
}

namespace Zund {

// Has the label of its node show a balance, from when that has loaded and even while disabled.
//
// To let a reward arrive before the number moves: DisableAutoUpdate, grant it, and when it has reached the
// label UpdateLabelAnimated and EnableAutoUpdate. Goods granted now and shown later, such as those of a chest
// that is yet to be opened, are withheld from the number until then.
class BalanceLabel : public Component {
 public:
  static void Describe(Fields<BalanceLabel>& fields);

  void DisableAutoUpdate() { _following.Cancel(); }
  void EnableAutoUpdate();
  // Shows the balance at once, whatever its key, and follows it.
  void InitializeLabel();
  // Counts from the value on display to the balance, while the number and the icon pulse. A change that the
  // label follows meanwhile ends the count.
  void UpdateLabelAnimated(float duration);
  // Until Release, the label shows the balance less these amounts, from now on.
  void Withhold(double amount);
  // Counts what was withheld in, when the label follows the balance.
  void Release();
  // The same for one of the amounts withheld.
  void Release(double amount);

  Ref<Image> Icon;
  std::string NumberFormatterName = "default";

 protected:
  void UpdateLabel(const std::string& key);

 private:
  virtual const std::string& Key() const = 0;
  virtual double Balance() const = 0;
  // Subscribes UpdateLabel to the changes of the balance.
  virtual Subscription Follow() = 0;
  // The value to show for a step of the count.
  virtual double Snap(double value) const { return value; }

  double Shown() const { return Balance() - _withheld; }
  void Show(double value);
  void Pulse();

  double _currentValue = 0;
  double _withheld = 0;
  Subscription _following;
  Tween _count;
  Tween _pulse;
};

// The balance of an idle resource.
class ZundResourceLabel final : public BalanceLabel {
 public:
  static void Describe(Fields<ZundResourceLabel>& fields);

  std::string ResourceKey;

 private:
  void OnEnable() override;
  const std::string& Key() const override { return ResourceKey; }
  double Balance() const override;
  Subscription Follow() override;
};

// The balance of a currency.
class ZundCurrencyLabel final : public BalanceLabel {
 public:
  static void Describe(Fields<ZundCurrencyLabel>& fields);

  std::string CurrencyKey;

 private:
  void OnEnable() override;
  const std::string& Key() const override { return CurrencyKey; }
  double Balance() const override;
  Subscription Follow() override;
  double Snap(double value) const override;
};

}  // namespace Zund
