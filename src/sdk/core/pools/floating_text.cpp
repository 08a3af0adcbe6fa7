/*
 * Shows a text once and hands its node back to the pool. InitializeFloatingText stores the pool
 * and starts the animations and a delayed call, which ends in Pool.
 */
#include "sdk/core/pools/floating_text.h"

#include "engine/ui/label.h"
#include "sdk/core/pools/object_pool.h"

namespace KolbrinSdk {
namespace {

constexpr float LINGER_SECONDS = 0.5f;

}  // namespace

REGISTER_TYPE(FloatingText);

void FloatingText::Describe(Fields<FloatingText>& fields) {
  fields.Required("Text", &FloatingText::Text)
      .Optional("AmountToMove", &FloatingText::AmountToMove)
      .Optional("TimeToMove", &FloatingText::TimeToMove)
      .Optional("StartingColor", &FloatingText::StartingColor)
      .Optional("EndColor", &FloatingText::EndColor);
}

void FloatingText::InitializeFloatingText(std::string text, Ref<ObjectPool> pool) {
  _pool = std::move(pool);
  Text->SetText(std::move(text));
  Text->SetColor(StartingColor);
  SetActive(true);

  Animate(Text).Tint(EndColor, TimeToMove);
  Animate(GetNode()).LocalMoveY(Text->GetNode()->LocalPosition().y + AmountToMove, TimeToMove);
  // The label rests in its end state before it goes: with TimeToMove 1, it is given back after 1.5
  // seconds.
  After(TimeToMove + LINGER_SECONDS, [this] { Pool(); });
}

void FloatingText::Pool() {
  // Pool may also be called early; a call still waiting would otherwise give the node back in its
  // next use.
  CancelDelayedCalls();
  if (_pool) _pool->PoolObject(GetNode(), true);
}

}  // namespace KolbrinSdk
