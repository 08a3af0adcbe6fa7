#pragma once

#include <memory>

#include "engine/scene/application.h"

namespace Zund {

// The options of the shipped game: its content folders, found from the executable, and its version.
Engine::LaunchOptions ShippedOptions();

// Binds the embedded platform services of the current application, which keep their files in its data
// folder. A host with a window binds its own device afterwards.
void BindPlatformServices();

// Starts the game as the player, the script driver and the tests all do: an application with its platform
// services and the start-up scene on its way.
std::unique_ptr<Engine::Application> LaunchGame(Engine::LaunchOptions options);

}  // namespace Zund
