/*
 * Ends the loading step at once when the stored first-open value is not zero; otherwise shows the
 * backdrop and starts the first page. The step then stays open until the second page has slid away
 * and the base calls Finish, which switches the node off before reporting success.
 */
#include "game/expeditions/comic/comic_manager.h"

#include "game/shell/device_preferences.h"
#include "platform/storage/preferences.h"
#include "sdk/core/panels/panels_manager.h"

namespace Zund {

REGISTER_TYPE(ComicManager);

void ComicManager::Describe(Fields<ComicManager>& fields) {
  fields.Base<ComicPlayer>().Required("Backdrop", &ComicManager::Backdrop);
}

void ComicManager::StartLoading() {
  TapToContinue->SetActive(true);
  if (Platform::Preferences::GetInt(FIRST_OPEN_LOCAL) != 0) return Finish();
  Backdrop->SetActive(true);
  OpenComic();
}

void ComicManager::OnEnable() {
  ComicPlayer::OnEnable();
  PanelsManager::AddBackKeyScreen(*this);
}

void ComicManager::OnDisable() {
  PanelsManager::RemoveBackKeyScreen(*this);
  ComicPlayer::OnDisable();
}

void ComicManager::OnUpdate() {
  if (PanelsManager::TakeBackKeyFor(*this)) TakeBackKey();
}

// Follows the backdrop, so a launch that skips the comic never claims the key.
bool ComicManager::WantsBackKey() const { return Backdrop->IsActiveSelf(); }

void ComicManager::Finish() {
  SetActive(false);
  FinishedLoading(true);
}

}  // namespace Zund
