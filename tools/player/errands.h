#pragma once

#include "tools/player/hands.h"
#include "tools/player/notebook.h"

// The test player's small rounds. Each begins and ends on the island, and does nothing while its screen is
// locked.
namespace Tools {

void ClaimCalendar(Hands& hands, Notebook& notes);
void TakeFreeChest(Hands& hands, Notebook& notes);
// It watches no video, so a chest that asks for one is let go.
void CatchFloatingChest(Hands& hands, Notebook& notes);
// Welcomes scouts back, sends others out, and spends its keys on doors.
void GoScouting(Hands& hands, Notebook& notes);
void CountArtifacts(Hands& hands, Notebook& notes);

}  // namespace Tools
