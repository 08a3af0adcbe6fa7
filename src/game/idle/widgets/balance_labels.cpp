/*
 * Keeps a label in step with a balance, less what is withheld from it. Change events reach
 * UpdateLabel, which ignores other keys, ends a running count and shows the figure at once, while
 * UpdateLabelAnimated counts towards it. The subclasses supply the key, the balance and the
 * subscription, and call InitializeLabel once their data has loaded. The subscription doubles as
 * the switch for automatic updates: withholding and releasing redraw the label only while it is
 * held.
 */
#include "game/idle/widgets/balance_labels.h"

#include <cmath>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "sdk/backend/player/player_manager.h"
#include "sdk/core/formatters/format_helper.h"
#include "sdk/core/setup/game_mode_manager.h"
#include "sdk/idle/reset/soft_reset_manager.h"
#include "sdk/idle/resources/resource_label.h"
#include "sdk/idle/resources/resource_manager.h"

namespace Zund {

REGISTER_TYPE(ZundResourceLabel);
REGISTER_TYPE(ZundCurrencyLabel);

namespace {

constexpr float PULSE_SCALE = 0.3f;
constexpr float PULSE_SECONDS = 0.2f;
constexpr float RELEASE_SECONDS = 0.5f;

}  // namespace

void BalanceLabel::Describe(Fields<BalanceLabel>& fields) {
  fields.Required("Icon", &BalanceLabel::Icon)
      .Optional("NumberFormatterName", &BalanceLabel::NumberFormatterName);
}

void BalanceLabel::InitializeLabel() {
  UpdateLabel(Key());
  EnableAutoUpdate();
}

void BalanceLabel::EnableAutoUpdate() {
  // InitializeLabel can run again each time the label is enabled, so a subscription already held
  // is kept.
  if (!_following) _following = Follow();
}

void BalanceLabel::UpdateLabel(const std::string& key) {
  if (key != Key()) return;
  // A count left running would overwrite the new figure on its next step.
  _count.Kill();
  Show(Shown());
}

void BalanceLabel::UpdateLabelAnimated(float duration) {
  _count.Kill();
  // Show stores each step in _currentValue, so a count that replaces another goes on from the
  // number on display.
  _count = AnimateValue(_currentValue, Shown(), duration, [this](double value) {
    Pulse();
    Show(Snap(value));
  });
}

void BalanceLabel::Withhold(double amount) {
  if (amount <= 0) return;
  _withheld += amount;
  if (_following) UpdateLabel(Key());
}

void BalanceLabel::Release() {
  // The exchange comes first, so the amount is cleared even when the label is not following; the
  // number then catches up on its next update.
  if (std::exchange(_withheld, 0) == 0 || !_following) return;
  UpdateLabelAnimated(RELEASE_SECONDS);
}

void BalanceLabel::Release(double amount) {
  if (amount <= 0 || _withheld == 0) return;
  // Releasing 80 when 50 is withheld leaves 0, so the label never shows more than the balance.
  _withheld = std::max(0.0, _withheld - amount);
  if (_following) UpdateLabelAnimated(RELEASE_SECONDS);
}

void BalanceLabel::Show(double value) {
  _currentValue = value;
  Get<Label>()->SetText(FormatHelper::FormatNumber(value, NumberFormatterName));
}

void BalanceLabel::Pulse() {
  // One that began anew on every step of the count would never be seen to move.
  if (_pulse) return;
  for (const Ref<Node>& node : {GetNode(), Icon->GetNode()}) {
    Tweens::Complete(node);
    // Only the icon's tween, the last one, is kept. Both run for the same time, so it stands for
    // the pair in the check above.
    _pulse = Animate(node).PunchScale(Vec3(PULSE_SCALE), PULSE_SECONDS, 0, 0);
  }
}

void ZundResourceLabel::Describe(Fields<ZundResourceLabel>& fields) {
  fields.Base<BalanceLabel>().Required("ResourceKey", &ZundResourceLabel::ResourceKey);
}

void ZundResourceLabel::OnEnable() {
  WhenResourcesLoad(*this, [this] { InitializeLabel(); });
  // A reset replaces the balance without a change event.
  ListenWhileEnabled(SoftResetManager::OnSoftReset, [this] { UpdateLabel(ResourceKey); });
}

double ZundResourceLabel::Balance() const {
  return ResourceManager::Instance->GetResourceAmount(ResourceKey);
}

Subscription ZundResourceLabel::Follow() {
  return Listen(ResourceManager::OnResourceBalanceChanged, &ZundResourceLabel::UpdateLabel);
}

void ZundCurrencyLabel::Describe(Fields<ZundCurrencyLabel>& fields) {
  fields.Base<BalanceLabel>().Required("CurrencyKey", &ZundCurrencyLabel::CurrencyKey);
}

void ZundCurrencyLabel::OnEnable() {
  ListenWhileEnabled(PlayerManager::OnPlayerLoaded, &ZundCurrencyLabel::InitializeLabel);
  // Covers a label enabled after the player has loaded, when the event has already passed.
  if (PlayerManager::Instance && PlayerManager::Instance->IsLoaded()) InitializeLabel();
}

double ZundCurrencyLabel::Balance() const {
  return PlayerManager::Instance->GetCurrencyBalance(CurrencyKey, GameModeManager::CurrentGameMode());
}

Subscription ZundCurrencyLabel::Follow() {
  return Listen(PlayerEvents::OnCurrencyBalanceChanged, &ZundCurrencyLabel::UpdateLabel);
}

// Steps of the count show whole numbers: 12.4 appears as 12.
double ZundCurrencyLabel::Snap(double value) const { return std::round(value); }

}  // namespace Zund
