/*
 * Four independent components, each driven by a single call: a text that floats up and vanishes, a
 * seeded draw, a path stretched between two nodes, and a tinted sign. They share no state.
 * Describe ties their fields to a template and offers Test and Resize as actions.
 */
#include "game/shell/trial_components.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/label.h"
#include "sdk/core/helpers/log_helper.h"

namespace Zund {

REGISTER_TYPE(TestFloatingText);
REGISTER_TYPE(TestRandom);
REGISTER_TYPE(TestResize);
REGISTER_TYPE(TestUIBuff);

void TestFloatingText::Describe(Fields<TestFloatingText>& fields) {
  fields.Required("Text", &TestFloatingText::Text)
      .Optional("TargetDeltaY", &TestFloatingText::TargetDeltaY)
      .Optional("AnimationDuration", &TestFloatingText::AnimationDuration);
}

void TestFloatingText::Play(Color color, std::string text) {
  SetActive(true);
  Text->SetColor(color);
  Text->SetText(std::move(text));
  Animate(GetNode()).AnchoredMoveY(TargetDeltaY, AnimationDuration).Relative().Eased(Ease::InQuart);
  // Fade and rise take the same time, and the node is destroyed as the fade ends, so an instance
  // plays once.
  Animate(Text).Fade(0, AnimationDuration).OnComplete([this] { GetNode()->Destroy(); });
}

void TestRandom::Describe(Fields<TestRandom>& fields) { fields.Action("Test", &TestRandom::Test); }

void TestRandom::Test() {
  constexpr int DRAWS = 10;
  for (int i = 0; i < DRAWS; ++i) {
    // Seeding inside the loop restarts the sequence, so all ten lines show the same number.
    Random::Seed(Text::StableHash("lantern"));
    LogHelper::Log(fmt::format("{}", Random::Float()));
  }
}

void TestResize::Describe(Fields<TestResize>& fields) {
  fields.Required("origin", &TestResize::origin)
      .Required("end", &TestResize::end)
      .Required("path", &TestResize::path)
      .Action("Resize", &TestResize::Resize);
}

void TestResize::Resize() {
  // From (0, 0) to (300, 400) the path is centred on (150, 200), turned by about 53 degrees and
  // 500 long; its thickness stays.
  const Vec2 way = end->AnchoredPosition() - origin->AnchoredPosition();
  path->SetAnchoredPosition(origin->AnchoredPosition() + way / 2.0f);
  path->SetLocalEuler({0, 0, glm::degrees(std::atan2(way.y, way.x))});
  path->SetSizeDelta({glm::length(way), path->SizeDelta().y});
}

void TestUIBuff::Describe(Fields<TestUIBuff>& fields) {
  fields.Required("Renderer", &TestUIBuff::Renderer).Required("Text", &TestUIBuff::Text);
}

void TestUIBuff::Set(Color color, std::string text) {
  Renderer->SetColor(color);
  Text->SetText(std::move(text));
}

}  // namespace Zund
