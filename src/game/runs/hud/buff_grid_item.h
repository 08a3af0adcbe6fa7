#pragma once

#include "game/runs/race/buff.h"

namespace Engine {
class Image;
class Label;
class Slider;
}  // namespace Engine

namespace Zund {

// The chip of a buff that is on a whole team, with the time that it has left.
class BuffGridItem final : public Component {
 public:
  static void Describe(Fields<BuffGridItem>& fields);

  void Populate(std::shared_ptr<Buff> buff);
  const std::shared_ptr<Buff>& GetBuff() const { return _buff; }

 private:
  void OnUpdate() override;
  void Show(std::string text, const std::string& skillName);

  Ref<Label> BuffShortDescriptionLabel;
  Ref<Image> BuffIcon;
  Ref<Slider> TimeRemainingSlider;

  std::shared_ptr<Buff> _buff;
};

}  // namespace Zund
