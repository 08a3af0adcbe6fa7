/*
 * Walks a worker between two points, moving one box at a time by switching box nodes on and off.
 * Two flags hold the whole state: where the worker is heading and which stack is being filled; it
 * carries a box exactly when they agree. OnUpdate moves it until it arrives, Arrive delivers and
 * turns it round, and SetOff loads it for the next leg. A change in stacked ads starts all of this
 * afresh through Initialize.
 */
#include "game/expeditions/decor/workers/moving_boxes_worker.h"

#include "engine/render/ribbons.h"

namespace Zund {
namespace {

using Stack = std::vector<Ref<Node>>;

constexpr float ARRIVAL_DISTANCE = 0.01f;

bool IsShown(const Ref<Node>& box) { return box->IsActiveSelf(); }

void AddBox(const Stack& stack) {
  // Boxes appear from the front of the list and TakeBox removes them from the back, so the shown
  // ones stay a gapless run from index 0.
  const auto box = std::ranges::find_if_not(stack, IsShown);
  if (box != stack.end()) (*box)->SetActive(true);
}

void TakeBox(const Stack& stack) {
  const auto box = std::find_if(stack.rbegin(), stack.rend(), IsShown);
  if (box != stack.rend()) (*box)->SetActive(false);
}

}  // namespace

REGISTER_TYPE(MovingBoxesWorker);

void MovingBoxesWorker::Describe(Fields<MovingBoxesWorker>& fields) {
  fields.Required("GroupA", &MovingBoxesWorker::GroupA)
      .Required("GroupB", &MovingBoxesWorker::GroupB)
      .Required("PointA", &MovingBoxesWorker::PointA)
      .Required("PointB", &MovingBoxesWorker::PointB)
      .Required("Worker", &MovingBoxesWorker::Worker)
      .Required("WorkerBox", &MovingBoxesWorker::WorkerBox)
      .Required("Trail", &MovingBoxesWorker::Trail)
      .Optional("TotalBoxCount", &MovingBoxesWorker::TotalBoxCount)
      .Optional("WorkerSpeed", &MovingBoxesWorker::WorkerSpeed)
      .Optional("StepFrecuency", &MovingBoxesWorker::StepFrecuency)
      .Optional("StepScalingStrength", &MovingBoxesWorker::StepScalingStrength);
}

void MovingBoxesWorker::OnEnable() {
  AdPacedWorker::OnEnable();
  Initialize();
}

void MovingBoxesWorker::Initialize() {
  _stackedAdsBoostMultiplier = AdTempo();
  for (int i = 0; i < Count(GroupA); ++i) {
    // Both stacks show the same boxes: a TotalBoxCount of 10 shows indices 0 to 4 in each, and 9
    // does too, since 2 * 4 < 9. GroupB needs at least as many entries as GroupA, or at() throws.
    GroupA[i]->SetActive(2 * i < TotalBoxCount);
    GroupB.at(i)->SetActive(2 * i < TotalBoxCount);
  }
  // Equal flags mean the worker begins loaded, so it is placed at the point opposite its target.
  _aIsCurrentTarget = _goldToA = Random::Float() < 0.5f;
  Worker->SetPosition((_goldToA ? PointB : PointA)->Position());
  SetOff();

  // The endless bob of an earlier run has to go before a new one starts on the same figure.
  Tweens::Kill(Worker);
  Bob(*this, Worker, StepScalingStrength, StepFrecuency * _stackedAdsBoostMultiplier);
  Trail->Clear();
  Trail->SetActive(_stackedAdsBoostMultiplier < 1);
}

void MovingBoxesWorker::OnUpdate() {
  // Dividing by the tempo turns shorter durations into speed: 2 / 0.5 gives 4 units a second while
  // boosted.
  const float step = WorkerSpeed / _stackedAdsBoostMultiplier * Time::Delta();
  const Vec3 position = MoveTowards(Worker->Position(), CurrentTarget(), step);
  Worker->SetPosition(position);
  Trail->GetNode()->SetPosition(position);
  if (glm::distance(position, CurrentTarget()) < ARRIVAL_DISTANCE) Arrive();
}

void MovingBoxesWorker::Arrive() {
  const Stack& receiving = _goldToA ? GroupA : GroupB;
  // Carrying is derived from the target flag, so the delivery must come before that flag is
  // flipped.
  if (IsCarrying()) AddBox(receiving);
  _aIsCurrentTarget = !_aIsCurrentTarget;
  // If stack A has just filled up, the target is now B and the direction flips to B as well. The
  // flags agree again, so the worker takes a box from A at once instead of walking back empty.
  if (std::ranges::all_of(receiving, IsShown)) _goldToA = !_goldToA;
  SetOff();
}

void MovingBoxesWorker::SetOff() {
  // The box leaves its stack at the moment the worker's own box appears, so it is never seen in
  // both places.
  if (IsCarrying()) TakeBox(_goldToA ? GroupB : GroupA);
  WorkerBox->SetActive(IsCarrying());
  Worker->LookAt(CurrentTarget());
}

}  // namespace Zund
