// The panels that nothing in the game opens, and the one that only the server can ask for.

#include "engine/assets/template.h"
#include "game/backend/zund_transactions.h"
#include "game/expeditions/map/map_dialog.h"
#include "game/expeditions/map/poi_expedition_dialog.h"
#include "game/expeditions/map/poi_quest_dialog.h"
#include "game/expeditions/quests/quest_manager.h"
#include "game/expeditions/rules/expeditions_manager.h"
#include "game/liveops/cheats/zund_cheats_manager.h"
#include "platform/cloud/cloud_database.h"
#include "sdk/backend/rate_us/rate_us_manager.h"
#include "sdk/core/panels/panels_events.h"
#include "sdk/liveops/cheats/cheats_manager.h"
#include "sdk/progression/reveal/reveal_panel.h"
#include "tools/driver/script_command.h"

namespace Tools {
namespace {

using namespace Zund;

// The points of the quests follow those of the expeditions.
constexpr int QUEST_POINTS = 100;

// Instantiates under the CheatsManager's node, so that manager must exist before any command that
// uses this.
Ref<Node> PlaceOnTop(const std::string& templateKey) {
  return Instantiate(templateKey, CheatsManager::Instance->GetNode());
}

void OpenRating(Session&, const Arguments&) { RateUsManager::Instance->ShowRateUsPanel(); }

void OpenSdkConsole(Session&, const Arguments&) { CheatsManager::Instance->OpenConsole(); }

// The manager is handed its own template, so the console is the one the game is set up with.
void OpenGameConsole(Session&, const Arguments&) {
  ZundCheatsManager::Instance->InstantiateCheatsDialog(ZundCheatsManager::Instance->CheatsTemplate.Get());
}

void OpenPlayerTools(Session&, const Arguments&) { PlaceOnTop("backend/PlayerTools"); }

// The reward is made up here and goes straight to the panel; nothing in this command grants it to
// the player. Two currencies give the panel more than one entry to show.
void OpenReveal(Session&, const Arguments&) {
  const auto granted = std::make_shared<TransactionResultModel>();
  granted->Currencies["Scrolls"] = 150;
  granted->Currencies["Gems"] = 20;
  PlaceOnTop("reveal/RevealPanel")->Get<RevealPanel>()->Populate(granted);
}

void OpenExpeditionPoint(Session&, const Arguments& arguments) {
  const int id = RoundToInt(arguments.Number(0));
  // The id is captured by value, so the callback needs nothing from this call's locals. The
  // expedition found is dereferenced, so the id must be that of an existing one.
  PanelsEvents::Show<POIExpeditionDialog>(
      "POIExpeditionDialog", PanelBehavior::KeepActive,
      [id](auto& dialog) { dialog.Populate(id, *ExpeditionsManager::Instance->GetExpedition(id), {}); });
}

void OpenQuest(Session&, const Arguments& arguments) {
  const int id = RoundToInt(arguments.Number(0));
  PanelsEvents::Show<POIQuestDialog>("POIQuestDialog", PanelBehavior::KeepActive, [id](auto& dialog) {
    // The two lookups number the same quest differently: quest 3 is 3 to the quest manager but 100
    // + 3 = 103 among the map's items. The map has to be open already, since its dialog is asked
    // for the item.
    dialog.Populate(QuestManager::Instance->GetQuest(id), MapDialog::Instance->FindItem(QUEST_POINTS + id));
  });
}

// The game is closed before the row goes into the database of its data folder, so it is the next
// launch that meets the new minimum version, and not a game already under way. The script has to
// launch again to see the demand.
void DemandUpdate(Session& session, const Arguments&) {
  session.Quit();
  Platform::CloudDatabase(session.Options.DataFolder)
      .Run("INSERT INTO remote_config VALUES ('min_android_version', '999.0')");
}

void GiveItem(Session&, const Arguments& arguments) {
  // With no amount one item is granted, and a fraction is rounded, so 2.6 grants 3.
  ItemTransaction(arguments.Word(0), RoundToInt(arguments.NumberOr(1, 1))).ApplyTransaction("", false);
}

}  // namespace

REGISTER_SCRIPT_COMMAND("open rating", ": the rating prompt", OpenRating);
REGISTER_SCRIPT_COMMAND("open sdk console", ": the SDK's developer console", OpenSdkConsole);
REGISTER_SCRIPT_COMMAND("open game console", ": the game's developer console", OpenGameConsole);
REGISTER_SCRIPT_COMMAND("open player tools", ": the developers' card of the player", OpenPlayerTools);
REGISTER_SCRIPT_COMMAND("open reveal", ": the SDK's reveal of a reward", OpenReveal);
// What stands before the colon names the arguments: `open point 4` reaches the handler with 4 as
// argument 0.
REGISTER_SCRIPT_COMMAND("open point", "ID: on the map, an expedition's description", OpenExpeditionPoint);
REGISTER_SCRIPT_COMMAND("open quest", "ID: on the map, a visit to a quest", OpenQuest);
REGISTER_SCRIPT_COMMAND("demand update", ": quits, and has the server refuse this version", DemandUpdate);
REGISTER_SCRIPT_COMMAND("give", "ITEM [AMOUNT]: grants an item of the catalogue", GiveItem);

}  // namespace Tools
