/*
 * Builds the console from its template on the first successful load and keeps that one instance; a
 * later load neither replaces nor reopens it.
 */
#include "game/liveops/cheats/zund_cheats_manager.h"

#include "engine/assets/template.h"
#include "game/liveops/cheats/zund_cheats_dialog.h"

namespace Zund {

REGISTER_TYPE(ZundCheatsManager);

void ZundCheatsManager::Describe(Fields<ZundCheatsManager>& fields) {
  fields.Required("CheatsTemplate", &ZundCheatsManager::CheatsTemplate);
}

void ZundCheatsManager::InstantiateCheatsDialog(const std::shared_ptr<Template>& load) {
  if (!load || _cheatsDialog) return;
  _cheatsDialog = load->Instantiate(GetNode())->Get<ZundCheatsDialog>();
  // Init has to precede OpenConsole, which calls Open at once.
  _cheatsDialog->Init();
  OpenConsole();
}

void ZundCheatsManager::OpenConsole() {
  _open = true;
  _cheatsDialog->Open();
}

}  // namespace Zund
