#pragma once

#include "sdk/sdk.h"

namespace Engine {
class Button;
}

namespace KolbrinSdk {

// A piece of the interface that tutorials lock by its key: it shows its content, or else its lock.
class UIContent : public Component {
 public:
  static void Describe(Fields<UIContent>& fields);

  // Acts only for its own key.
  virtual void UiEnabled(const std::string& key, bool enable);

  std::string UIKey;
  Ref<Node> NormalContent;
  Ref<Node> LockImage;

 protected:
  void OnEnable() override;
  // Looks up whether its key is locked now.
  void ApplyLock();
};

// One whose button cannot be pressed while it is locked.
class UIButton : public UIContent {
 public:
  static void Describe(Fields<UIButton>& fields);

  void UiEnabled(const std::string& key, bool enable) override;

  Ref<Engine::Button> Button;
};

// Looks at its lock only some frames after it is enabled.
template <class Content>
class Delayed : public Content {
 public:
  static void Describe(Fields<Delayed>& fields) {
    fields.template Base<Content>().Optional("FramesToWait", &Delayed::FramesToWait);
  }

  int FramesToWait = 1;

 protected:
  void OnEnable() override { this->Start(EnableLater()); }

 private:
  Routine EnableLater() {
    if (FramesToWait > 0) co_await Frames(FramesToWait);
    if (this->IsActiveAndEnabled()) Content::OnEnable();
  }
};

class UIContentDelayed final : public Delayed<UIContent> {};
class UIButtonDelayed final : public Delayed<UIButton> {};

}  // namespace KolbrinSdk
