#pragma once

#include "sdk/core/loading/singleton.h"

namespace Engine {
class Label;
}

namespace KolbrinSdk {

class ObjectPool;

struct InfoBubbleModel {
  std::string Id;
  Ref<Node> Bubble;
};

// A pooled speech bubble that grows, stays a while, shrinks and leaves.
class InfoBubbleDialog : public Component {
 public:
  static void Describe(Fields<InfoBubbleDialog>& fields);

  virtual void TriggerNotification(InfoBubbleModel bubbleModel, Vec3 offset, const std::string& textToShow);
  virtual void ShowNotification();
  virtual void HideNotification();
  void HideAtOnce();
  const InfoBubbleModel& BubbleModel() const { return _bubbleModel; }

 private:
  void StopAnimating();

  Ref<Engine::Label> Label;
  float StayDuration = 0;
  float ScaleDuration = 0;
  Ease InScaleEase = Ease::OutQuad;
  Ease OutScaleEase = Ease::OutQuad;

  InfoBubbleModel _bubbleModel;
};

// Shows speech bubbles, one at a time for each id.
class InfoBubbleManager final : public Singleton<InfoBubbleManager> {
 public:
  static void Describe(Fields<InfoBubbleManager>& fields);

  // False when a bubble of that id is showing, or the pool has no such template.
  Ref<Node> TriggerInfoBubble(const std::string& templateName, const std::string& id, Ref<Node> parent,
                              const std::string& text, Vec2 offset);
  void ForceHideInfoBubble(const std::string& id, bool withAnimation);
  void RemoveFromShowing(Ref<InfoBubbleDialog> bubble);

  Ref<ObjectPool> Pool;

 private:
  Ref<InfoBubbleDialog> Showing(const std::string& id) const;

  std::vector<Ref<InfoBubbleDialog>> _bubbles;
};

}  // namespace KolbrinSdk
