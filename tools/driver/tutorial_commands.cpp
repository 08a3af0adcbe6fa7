/*
 * Lets a script count the tutorials as completed. The command itself only sets a flag in the
 * session's memory; the launch hook listens for finished loading steps, and after the idle user's
 * step it reads that flag and fills in the progress.
 */
#include "sdk/core/loading/dependency_manager.h"
#include "sdk/progression/tutorials/tutorials_manager.h"
#include "sdk/progression/tutorials/ui_totorial_loader.h"
#include "tools/driver/script_command.h"

namespace Tools {
namespace {

using namespace KolbrinSdk;

constexpr const char* TUTORIALS_DONE = "tutorials done";
// By the end of this step a new player has been given the first site, and no tutorial has begun.
constexpr const char* IDLE_USER_STEP = "IdleUserManager";

void CompleteTutorials() {
  TutorialsManager& manager = *TutorialsManager::Instance;
  if (manager.IsCompleted()) return;
  for (const auto& tutorial : manager.Tutorials) {
    // Progress is given as the number of stages, so a tutorial of 3 stages stands at 3.
    tutorial->LoadTutorialProgress({tutorial->TutorialId, Count(tutorial->Stages)});
    manager.UpdateTutorialProgress(tutorial->TutorialId, Count(tutorial->Stages));
  }
  manager.SaveTutorialProgress();
  UITotorialLoader& gate = *UITotorialLoader::Instance;
  // Walks a copy, so that the loop does not depend on what UIEnabled does to the collection.
  for (const std::string& key : std::vector(gate.UIDisabledKeys)) gate.UIEnabled(key, true);
}

void CompleteTutorialsIfAsked(Session& session) {
  LaunchOwner().Listen(DependencyManager::OnSomethingFinished, [&session](const std::string& step) {
    if (step == IDLE_USER_STEP && session.Memory.contains(TUTORIALS_DONE)) CompleteTutorials();
  });
}

void MarkTutorialsDone(Session& session, const Arguments&) {
  const Ref<TutorialsManager> manager = TutorialsManager::Instance;
  // A manager that is absent or not yet loaded passes, because the hook has still to read the
  // flag.
  if (manager && manager->IsLoaded && !manager->IsCompleted())
    throw ScriptError("This must come before the idle scene has loaded");
  session.Memory[TUTORIALS_DONE] = true;
}

}  // namespace

REGISTER_LAUNCH_HOOK(CompleteTutorialsIfAsked);
REGISTER_SCRIPT_COMMAND("tutorials done", ": this and later launches count every tutorial as completed",
                        MarkTutorialsDone);

}  // namespace Tools
