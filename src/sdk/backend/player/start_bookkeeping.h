#pragma once

namespace KolbrinSdk {

class PlayerManager;

namespace StartBookkeeping {

// Keeps the "MainGame" record's count of sessions and active days and its first login, and reports them as
// user properties.
void CountStart(PlayerManager& player);

}  // namespace StartBookkeeping
}  // namespace KolbrinSdk
