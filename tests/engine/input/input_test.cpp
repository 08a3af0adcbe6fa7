/*
 * Feeds touches and the back key and checks what each frame shows of them; what is fed becomes
 * visible only with the next Step.
 */
#include "engine/input/input.h"

#include "tests/support/engine_test.h"

namespace Engine {
namespace {

using InputTest = EngineTest;

TEST_F(InputTest, ATouchShorterThanAFrameStillShowsEachPhase) {
  Input::FeedTouchDown(7, {10, 10});
  Input::FeedTouchMove(7, {20, 10});
  Input::FeedTouchMove(7, {30, 10});
  Input::FeedTouchUp(7, {30, 10});

  // All four events came before the first frame, yet each phase gets its own. The two moves merge
  // into one, so x goes from 10 straight to 30.
  for (const auto& [phase, x] :
       {std::pair(TouchPhase::Began, 10), {TouchPhase::Moved, 30}, {TouchPhase::Ended, 30}}) {
    Step();
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].Phase, phase);
    EXPECT_EQ(Input::PointerPosition().x, x);
    EXPECT_EQ(Input::PointerHeld(), phase != TouchPhase::Ended);
  }
  Step();
  EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(InputTest, TheBackKeyCountsForOneFrame) {
  Input::FeedBack();
  EXPECT_FALSE(Input::BackPressed());
  Step();
  EXPECT_TRUE(Input::BackPressed());
  Step();
  EXPECT_FALSE(Input::BackPressed());
}

}  // namespace
}  // namespace Engine
