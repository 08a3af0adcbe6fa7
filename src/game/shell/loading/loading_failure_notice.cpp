#include "engine/scene/application.h"
#include "engine/ui/label.h"
#include "game/game.h"
#include "sdk/core/helpers/log_helper.h"
#include "sdk/core/loading/dependency_manager.h"
#include "sdk/core/scenes/scene_events.h"

namespace Zund {
namespace {

// Longer than the time-outs that a step may sit out after an error.
constexpr float PATIENCE_SECONDS = 8;

std::string RunningStep() {
  if (!DependencyManager::Instance) return {};
  const Ref<ILoadable> step = FirstWhere(DependencyManager::Instance->ThingsToLoad,
                                         [](const auto& thing) { return thing->IsLoading; });
  return step ? step->Id : std::string();
}

}  // namespace

// Tells the player when start-up has stopped, in place of a bar that would stand for ever.
//
// A step that throws in a later callback never reports back, and leaves only a logged error. So a step that
// stands still after an error is given up too; should it finish after all, the notice is taken back.
class LoadingFailureNotice final : public Component, private LogSink {
 public:
  static void Describe(Fields<LoadingFailureNotice>& fields) {
    fields.Required("Notice", &LoadingFailureNotice::Notice)
        .Required("StepLabel", &LoadingFailureNotice::StepLabel)
        .Required("Waiting", &LoadingFailureNotice::Waiting)
        .Action("Quit", &LoadingFailureNotice::Quit);
  }

 private:
  void OnCreate() override {
    Listen(DependencyManager::OnSomethingFailed, &LoadingFailureNotice::Show);
    Listen(SceneEvents::OnSceneFailed, &LoadingFailureNotice::Show);
    Listen(DependencyManager::OnSomethingFinished, &LoadingFailureNotice::Withdraw);
  }

  void Write(LogLevel level, std::string_view) override {
    if (level == LogLevel::Error && !_secondsSinceError) _secondsSinceError = 0;
  }

  void OnUpdate() override {
    if (!_secondsSinceError) return;
    if (!Waiting->IsActiveInHierarchy()) return _secondsSinceError.reset();
    *_secondsSinceError += Time::UnscaledDelta();
    if (*_secondsSinceError >= PATIENCE_SECONDS) Show(RunningStep());
  }

  void Show(const std::string& stepId) {
    LogHelper::LogWarning(fmt::format("Start-up has stopped: {} failed", stepId));
    StepLabel->SetText(stepId);
    Waiting->SetActive(false);
    Notice->SetActive(true);
  }

  void Withdraw() {
    _secondsSinceError.reset();
    Waiting->SetActive(true);
    Notice->SetActive(false);
  }

  void Quit() { Application::Current().RequestQuit(); }

  Ref<Node> Notice;
  Ref<Label> StepLabel;
  // The bar and the tip.
  Ref<Node> Waiting;

  // Set from the first error of the running step.
  std::optional<float> _secondsSinceError;
};

REGISTER_TYPE(LoadingFailureNotice);

}  // namespace Zund
