#include "game/expeditions/comic/comic_manager.h"

#include "game/shell/device_preferences.h"
#include "platform/storage/preferences.h"

namespace Zund {
namespace {

constexpr float FIRST_PAGE_DELAY = 1;
constexpr float SLIDE_SECONDS = 0.3f;
constexpr float HINT_SECONDS = 0.2f;
constexpr Vec2 READ_PAGE_POSITION{-1500, 0};

}  // namespace

REGISTER_TYPE(ComicManager);

void ComicManager::Describe(Fields<ComicManager>& fields) {
  fields.Base<ILoadable>()
      .Required("Backdrop", &ComicManager::Backdrop)
      .Required("Paper1", &ComicManager::Paper1)
      .Required("Paper2", &ComicManager::Paper2)
      .Required("TapToContinue", &ComicManager::TapToContinue)
      .Optional("TapToContinueDelay", &ComicManager::TapToContinueDelay)
      .Action("Next", &ComicManager::Next);
}

void ComicManager::StartLoading() {
  TapToContinue->SetActive(true);
  if (Platform::Preferences::GetInt(FIRST_OPEN_LOCAL) != 0) return Finish();
  Backdrop->SetActive(true);
  Start(ShowPage(Paper1, FIRST_PAGE_DELAY));
}

Routine ComicManager::ShowPage(Ref<Node> paper, float delay) {
  co_await Slide(paper, Vec2(0)).Delay(delay);
  co_await Animate(TapToContinue).Scale(1, HINT_SECONDS).Delay(TapToContinueDelay);
  nextEnabled = true;
}

Tween ComicManager::Slide(const Ref<Node>& paper, Vec2 to) {
  return Animate(paper).AnchoredMove(to, SLIDE_SECONDS).Eased(Ease::OutQuart);
}

void ComicManager::Next() {
  if (!std::exchange(nextEnabled, false)) return;
  TapToContinue->SetLocalScale(0);
  if (++index == 1) {
    Slide(Paper1, READ_PAGE_POSITION);
    Start(ShowPage(Paper2, 0));
  } else {
    Slide(Paper2, READ_PAGE_POSITION).OnComplete([this] { Finish(); });
  }
}

void ComicManager::Finish() {
  SetActive(false);
  FinishedLoading(true);
}

}  // namespace Zund
