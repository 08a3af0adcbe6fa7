#pragma once

#include "sdk/sdk.h"

namespace KolbrinSdk {

// A lasting bonus: applying it changes an entry of a multiplier table, and undoing it reverses that change.
// Owners hand it to GameplayModifiersManager rather than calling Apply themselves.
class GameplayModifierModel : public Record {
 public:
  static void Describe(Fields<GameplayModifierModel>& fields);

  // A copy of every field, the Id included.
  virtual std::shared_ptr<GameplayModifierModel> Clone() const = 0;
  virtual void Apply() = 0;
  virtual void Undo() = 0;
  // Its strength, for display: a number in the precision of its table.
  virtual Value GetValue() const = 0;

  std::string Id = Random::NewUuid();
  // Modifiers of one group add their bonuses; groups, and modifiers without one, multiply.
  std::string Group;
  // The label by which an owner takes its modifiers off again.
  std::string Tag;
};

using GameplayModifiers = std::vector<std::shared_ptr<GameplayModifierModel>>;

// Stands between a concrete modifier and its base to give it Clone.
template <class Self, class Base = GameplayModifierModel>
class Cloneable : public Base {
 public:
  using Base::Base;

  std::shared_ptr<GameplayModifierModel> Clone() const override {
    return std::make_shared<Self>(static_cast<const Self&>(*this));
  }
};

// The tags that more than one class relies on.
namespace ModifierTags {
inline constexpr char RANK[] = "Rank";
inline constexpr char SOFT_RESET[] = "SoftReset";
inline constexpr char GEAR[] = "Gear";
inline constexpr char ARTIFACT[] = "Artifact";
inline constexpr char FAMILY[] = "Family";
inline constexpr char AD_BONUS[] = "AdBonus";
}  // namespace ModifierTags

}  // namespace KolbrinSdk
