#pragma once

#include "tools/driver/session.h"

// How the test player gets past whatever stands between it and the island.
namespace Tools {

class Hands;

// From any screen, or from a closed game, gets to an expedition screen that takes touches, by touch alone: it
// reads on through stories and tutorials, opens rewards, lets a race end and closes all else. It buys
// nothing. Throws ScriptError, saying what is in the way, at a dead end. No finger may be down.
void ReturnToIsland(Session& session);
void ReturnToIsland(Hands& hands);

// Sees stories, tutorials and rewards out, and stays on the screen that they interrupted.
void AnswerPrompts(Hands& hands);
// Closes popups too.
void ClosePopups(Hands& hands);
// Opens one of the bottom bar's screens; false while it is locked.
bool OpenScreen(Hands& hands, const std::string& button, const std::string& screen);

// Where a finger finds the bare island, nearest to `wanted`; none while something covers it.
std::optional<Vec2> BareIsland(Hands& hands, Vec2 wanted);

}  // namespace Tools
