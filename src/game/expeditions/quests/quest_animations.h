#pragma once

#include "game/game.h"

namespace Engine {
class Image;
class ParticleSystem;
}  // namespace Engine

namespace Zund {

// The picture of a quest, which plays a little scene when the quest is completed.
class QuestAnimation : public Component {
 public:
  // Shows the picture; `callback` runs each time it becomes enabled.
  void Activate(Action callback);
  virtual void StartCompleteAnimation(Action /*callback*/) {}

 protected:
  void OnEnable() override { Call(_callback); }

 private:
  Action _callback;
};

// The cog goes into the wheel, and the gate opens.
class Quest1Animation final : public QuestAnimation {
 public:
  static void Describe(Fields<Quest1Animation>& fields);
  void StartCompleteAnimation(Action callback) override;

 private:
  Ref<Image> Door;
  Ref<Node> Wheel;
  Ref<Image> Item;
  Ref<Node> ItemRT;
  Ref<Node> HitParticle;
  Ref<Node> DoorParticle;
  Ref<Node> DoorOpenParticle;
};

// The keg goes off, and the dam is gone.
class Quest2Animation final : public QuestAnimation {
 public:
  static void Describe(Fields<Quest2Animation>& fields);
  void StartCompleteAnimation(Action callback) override;

 private:
  void BreakDam();

  Ref<Image> QuestBG;
  Ref<Image> Figure;
  Ref<Node> DamBrokenParticle;
};

// Three ingredients drop into the pot.
class Quest3Animation final : public QuestAnimation {
 public:
  static void Describe(Fields<Quest3Animation>& fields);
  void StartCompleteAnimation(Action callback) override;

 private:
  void AppendIngredient(Sequence& scene, Ref<Node> item);

  Ref<Node> Item1;
  Ref<Node> Item2;
  Ref<Node> Item3;
  Ref<Image> Pot;
  Ref<ParticleSystem> Appear;
  Ref<ParticleSystem> Dissapear;
};

}  // namespace Zund
