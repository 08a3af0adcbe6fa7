#include "engine/scene/application.h"
#include "engine/ui/label.h"
#include "game/game.h"
#include "sdk/core/helpers/log_helper.h"
#include "sdk/core/loading/dependency_manager.h"

namespace Zund {

// Tells the player when start-up has stopped for good, in place of a bar that would stand for ever.
class LoadingFailureNotice final : public Component {
 public:
  static void Describe(Fields<LoadingFailureNotice>& fields) {
    fields.Required("Notice", &LoadingFailureNotice::Notice)
        .Required("StepLabel", &LoadingFailureNotice::StepLabel)
        .Required("Waiting", &LoadingFailureNotice::Waiting)
        .Action("Quit", &LoadingFailureNotice::Quit);
  }

 private:
  void OnCreate() override { Listen(DependencyManager::OnSomethingFailed, &LoadingFailureNotice::Show); }

  void Show(const std::string& stepId) {
    LogHelper::LogWarning(fmt::format("Start-up has stopped: {} failed", stepId));
    StepLabel->SetText(stepId);
    Waiting->SetActive(false);
    Notice->SetActive(true);
  }

  void Quit() { Application::Current().RequestQuit(); }

  Ref<Node> Notice;
  Ref<Label> StepLabel;
  // The bar and the tip.
  Ref<Node> Waiting;
};

REGISTER_TYPE(LoadingFailureNotice);

}  // namespace Zund
