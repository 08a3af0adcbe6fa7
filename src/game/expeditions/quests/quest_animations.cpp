/*
 * Plays the completion scenes of three quest pictures. Each StartCompleteAnimation builds a timed
 * sequence and returns at once; the callback runs at the sequence's end, and POIQuestDialog waits
 * for it before it goes on. The scenes start from the state in which the picture was laid out, and
 * animate only towards their end values.
 */
#include "game/expeditions/quests/quest_animations.h"

#include "engine/render/particles/particle_system.h"
#include "engine/ui/image.h"
#include "game/shell/zund_sprite_manager.h"

namespace Zund {
namespace {

constexpr float LONG_PAUSE = 0.5f;
constexpr float SHORT_PAUSE = 0.3f;
// All three ingredients are sent to this anchored position, so they need the same anchors to meet
// in one spot.
constexpr Vec2 POT_MOUTH{0, 240};

// The returned action holds its own reference to the node, since it runs after the method that
// built the sequence has returned.
Action Showing(Ref<Node> effect) {
  return [effect] { effect->SetActive(true); };
}

}  // namespace

REGISTER_TYPE(Quest1Animation);
REGISTER_TYPE(Quest2Animation);
REGISTER_TYPE(Quest3Animation);

void QuestAnimation::Activate(Action callback) {
  // Stored before the switching below, because OnEnable is what calls it.
  _callback = std::move(callback);
  // A new instance of the pool comes enabled already.
  SetActive(false);
  SetActive(true);
}

void Quest1Animation::Describe(Fields<Quest1Animation>& fields) {
  fields.Required("Door", &Quest1Animation::Door)
      .Required("Wheel", &Quest1Animation::Wheel)
      .Required("Item", &Quest1Animation::Item)
      .Required("ItemRT", &Quest1Animation::ItemRT)
      .Required("HitParticle", &Quest1Animation::HitParticle)
      .Required("DoorParticle", &Quest1Animation::DoorParticle)
      .Required("DoorOpenParticle", &Quest1Animation::DoorOpenParticle);
}

// Lasts 4.8 seconds in all. The item arrives at 1.0, the wheel turns from 1.5 to 3.5, and the door
// starts to fade in at 4.0. The middle turn covers 90 degrees in 1 second and the outer ones 45 in
// half a second, so the wheel keeps the same average pace and ends upright.
void Quest1Animation::StartCompleteAnimation(Action callback) {
  AnimateSequence()
      .AppendInterval(LONG_PAUSE)
      .Append(Animate(Item).Fade(1, 0.2f))
      .Append(Animate(ItemRT).AnchoredMove(Vec2(0), 0.3f))
      .AppendCallback(Showing(HitParticle))
      .AppendInterval(LONG_PAUSE)
      .AppendCallback(Showing(DoorParticle))
      .Append(Animate(Wheel).LocalRotate({0, 0, 45}, 0.5f))
      .Append(Animate(Wheel).LocalRotate({0, 0, -45}, 1))
      .Append(Animate(Wheel).LocalRotate(Vec3(0), 0.5f))
      .AppendInterval(LONG_PAUSE)
      .AppendCallback(Showing(DoorOpenParticle))
      .Append(Animate(Door).Fade(1, 0.5f))
      .AppendInterval(SHORT_PAUSE)
      .OnComplete(std::move(callback));
}

void Quest2Animation::Describe(Fields<Quest2Animation>& fields) {
  fields.Required("QuestBG", &Quest2Animation::QuestBG)
      .Required("Figure", &Quest2Animation::Figure)
      .Required("DamBrokenParticle", &Quest2Animation::DamBrokenParticle);
}

void Quest2Animation::StartCompleteAnimation(Action callback) {
  AnimateSequence()
      .AppendInterval(LONG_PAUSE)
      .Append(Animate(Figure).Fade(1, 0.5f))
      .AppendInterval(LONG_PAUSE)
      .AppendCallback([this] { BreakDam(); })
      .AppendInterval(SHORT_PAUSE)
      .OnComplete(std::move(callback));
}

// Runs 1.5 seconds into the scene. The figure is hidden in the same step as the background is
// changed, so it does not linger in front of the new picture.
void Quest2Animation::BreakDam() {
  DamBrokenParticle->SetActive(true);
  ZundSpriteManager::Load(QuestBG, "Quest2_BG", "Quest2_BG_3");
  Figure->SetActive(false);
}

void Quest3Animation::Describe(Fields<Quest3Animation>& fields) {
  fields.Required("Item1", &Quest3Animation::Item1)
      .Required("Item2", &Quest3Animation::Item2)
      .Required("Item3", &Quest3Animation::Item3)
      .Required("Pot", &Quest3Animation::Pot)
      .Required("Appear", &Quest3Animation::Appear)
      .Required("Dissapear", &Quest3Animation::Dissapear);
}

// The pot is there after 0.7 seconds and each ingredient adds 1 second, so they reach it at 1.7,
// 2.7 and 3.7, and the callback runs at 4.0.
void Quest3Animation::StartCompleteAnimation(Action callback) {
  Sequence scene = AnimateSequence();
  scene.AppendInterval(LONG_PAUSE).Append(Animate(Pot).Fade(1, 0.2f));
  for (const Ref<Node>& item : {Item1, Item2, Item3}) AppendIngredient(scene, item);
  scene.AppendInterval(SHORT_PAUSE).OnComplete(std::move(callback));
}

// Adds to the caller's sequence, so the order of the calls is the order of the drops. The item is
// taken by value because the last callback needs it after the loop is over.
void Quest3Animation::AppendIngredient(Sequence& scene, Ref<Node> item) {
  scene.AppendInterval(SHORT_PAUSE)
      .AppendCallback([this] { Appear->Play(); })
      .Append(Animate(item).Scale(1, 0.2f).Eased(Ease::OutBack))
      .Append(Animate(item).AnchoredMove(POT_MOUTH, 0.5f).Eased(Ease::InQuart))
      .AppendCallback([this, item] {
        item->SetActive(false);
        Dissapear->Play();
      });
}

}  // namespace Zund
