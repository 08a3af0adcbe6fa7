#include "game/expeditions/decor/workers/worker.h"

#include "engine/render/ribbons.h"
#include "game/shell/main_canvas.h"

namespace Zund {
namespace {

// The way back runs this far beside the way out, so that workers pass each other.
constexpr float LANE_WIDTH = 0.2f;

}  // namespace

REGISTER_TYPE(Worker);

void Worker::Describe(Fields<Worker>& fields) {
  fields.Required("WorkerGO", &Worker::WorkerGO)
      .Required("Trail", &Worker::Trail)
      .Required("Arms", &Worker::Arms)
      .Optional("TravelDuration", &Worker::TravelDuration)
      .Optional("StepFrecuency", &Worker::StepFrecuency)
      .Optional("StepScalingStrength", &Worker::StepScalingStrength);
}

void Worker::OnEnable() {
  AdPacedWorker::OnEnable();
  DoAnimation();
}

void Worker::DoAnimation() {
  const float tempo = AdTempo();
  const Ref<Node> self = GetNode();
  SetActive(true);
  Tweens::Kill(self);
  Tweens::Kill(WorkerGO);

  Arms->SetActive(true);
  self->SetPosition(Origin);
  self->SetLocalScale(1);
  self->LookAt(Target);
  Trail->Clear();
  Trail->SetActive(tempo < 1);
  Bob(*this, WorkerGO, StepScalingStrength, StepFrecuency * tempo);

  // The walk goes on while its building is put away, so the worker always finds its way to the pool.
  const float seconds = TravelDuration * tempo;
  Animate(self).Move(Target, seconds).Eased(Ease::Linear).OnComplete([this, seconds] { WalkBack(seconds); });
}

void Worker::WalkBack(float seconds) {
  const Ref<Node> self = GetNode();
  Arms->SetActive(false);
  self->LookAt(Origin);
  const Vec3 aside = self->Right() * LANE_WIDTH;
  self->SetPosition(self->Position() + aside);
  Animate(self).Move(Origin + aside, seconds).Eased(Ease::Linear).OnComplete([self] {
    MainCanvas::Instance->Pool3D->PoolObject(self);
  });
}

}  // namespace Zund
