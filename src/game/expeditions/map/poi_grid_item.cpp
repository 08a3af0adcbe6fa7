/*
 * Shows one point of the world map and plays its change from marker to pin. Populate chooses the
 * pictures from the progress kept by MapManager and ExpeditionsManager, and OnEnable then starts
 * the animations that this state calls for, so it does nothing until a model is set. Completion is
 * a chain: CompleteAnimation shrinks the marker, DropPin plays "Appear", and at its end MapPin
 * calls RotatePin.
 */
#include "game/expeditions/map/poi_grid_item.h"

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "game/expeditions/bars/idle_scene_bottom_dialog.h"
#include "game/expeditions/map/map_manager.h"
#include "game/expeditions/rules/expeditions_manager.h"
#include "game/shell/zund_sprite_manager.h"

namespace Zund {
namespace {

constexpr const char* ATLAS = "Map";
constexpr float PATH_SECONDS = 0.3f;
constexpr float MARKER_SECONDS = 0.2f;
constexpr float COMPLETION_DELAY = 0.2f;
constexpr float PIN_TILT_SECONDS = 0.1f;
// Serves as both the delay and the length of the shrinking: a landmark is gone after 1 second,
// well before the handover at 2 seconds.
constexpr float LANDMARK_EXIT_SECONDS = 0.5f;
constexpr float HANDOVER_SECONDS = 2;
constexpr float FLOAT_SECONDS = 1;

}  // namespace

REGISTER_TYPE(PathMapGridItem);
REGISTER_TYPE(POIGridItem);
REGISTER_TYPE(MapPin);

void PathMapGridItem::Describe(Fields<PathMapGridItem>& fields) {
  fields.Required("Path", &PathMapGridItem::Path)
      .Optional("From", &PathMapGridItem::From)
      .Optional("Gap", &PathMapGridItem::Gap);
}

// Lays the path as a straight bar that stops Gap short of both ends. With From at (0, 0), the path
// placed at (300, 400) and a Gap of 50, the way is 500 long, so the bar starts at (30, 40), is 400
// wide and is turned by about 53 degrees.
void PathMapGridItem::OnCreate() {
  if (!From) return;
  Node& path = *Path->GetNode();
  const Vec2 start(path.Parent()->PointToLocal(From->Position()));
  // Has to be read before SetLocalPosition below overwrites the end point.
  const Vec2 way = Vec2(path.LocalPosition()) - start;
  // With the pivot in the middle of the left edge, the bar grows and turns from its starting
  // point.
  path.SetPivot({0, 0.5f});
  path.SetLocalPosition({start + Normalized(way) * Gap, 0});
  // Points closer than two gaps give a width of 0 instead of a negative one: 80 apart with a Gap
  // of 50 would be -20.
  path.SetSize({std::max(0.0f, glm::length(way) - 2 * Gap), path.Size().y});
  path.SetLocalEuler({0, 0, glm::degrees(std::atan2(way.y, way.x))});
}

void MapPin::Describe(Fields<MapPin>& fields) { fields.Action("OnAppearEnded", &MapPin::OnAppearEnded); }

void MapPin::OnAppearEnded() { GetNode()->GetInParents<POIGridItem>()->RotatePin(); }

void POIGridItem::Describe(Fields<POIGridItem>& fields) {
  fields.Required("Id", &POIGridItem::Id)
      .Required("Content", &POIGridItem::Content)
      .Required("NormalImage", &POIGridItem::NormalImage)
      .Required("SpecialImage", &POIGridItem::SpecialImage)
      .Required("SpecialRT", &POIGridItem::SpecialRT)
      .Required("Shadow", &POIGridItem::Shadow)
      .Required("Pin", &POIGridItem::Pin)
      .Required("PinAnimator", &POIGridItem::PinAnimator)
      .Optional("Rotation", &POIGridItem::Rotation)
      .Required("Photo", &POIGridItem::Photo)
      .Optional("ArtifactSticker", &POIGridItem::ArtifactSticker)
      .Required("PointerPos", &POIGridItem::PointerPos)
      .Optional("Path", &POIGridItem::Path);
}

void POIGridItem::OnEnable() {
  if (!_model) return;
  if (_justCompleted) Start(ShowNextDelayed());
  // Expedition ids are compared as an order. With expedition 4 current, the landmark of 6 floats,
  // while that of 4 does not.
  const bool ahead =
      _model->Type == POIType::Expedition && ReferencedId() > ExpeditionsManager::Instance->CurrentExpedition;
  if (_model->IsSpecial && ahead && !_completed) FloatingAnimation();
}

void POIGridItem::Populate(std::shared_ptr<POIModel> model, bool known, bool updating) {
  const ExpeditionsManager& expeditions = *ExpeditionsManager::Instance;
  _model = std::move(model);
  _completed = MapManager::Instance->IsCompleted(_model->Id);
  // An id of 0 means that no expedition has just been completed, so it must not be matched against
  // a point.
  _justCompleted = expeditions.GetJustCompleted() != 0 && IsPointOf(expeditions.GetJustCompleted());

  const bool landmark = _model->IsSpecial;
  // The pointer takes the place of the current expedition's landmark.
  const bool underPointer = landmark && IsPointOf(expeditions.CurrentExpedition);
  _currentImage = landmark ? SpecialImage : NormalImage;
  // The marker is scaled to 0 and stays active, so that EnableAnimation can pop it up later.
  _currentImage->SetLocalScale(updating || underPointer ? 0 : 1);
  if (!updating) EnablePath();

  // A point that has just been completed still shows its marker, because CompleteAnimation needs
  // it on screen to turn it into the pin.
  const bool done = _completed && !_justCompleted;
  NormalImage->SetActive(!done && !landmark);
  SpecialImage->SetActive(!done && landmark);
  Pin->SetActive(done);
  if (done) Pin->GetNode()->SetLocalEuler({0, 0, Rotation});
  Photo->SetActive(done && landmark);
  Content->SetActive(known || _completed || _justCompleted);
  OnPOIEnabled.Raise(*_model);
}

void POIGridItem::SetPathFill(float fill) {
  if (Path) Path->Path->SetFillAmount(fill);
}

// The steps run one after the other: 0.3 seconds for the path, if there is one, then 0.2 for the
// marker. The callback holds copies of both values, since it runs long after this method has
// returned.
void POIGridItem::EnableAnimation(POIList chain, int expeditionId, RevealCallback callback) {
  Sequence reveal = AnimateSequence();
  if (Path) reveal.Append(Animate(Path->Path).Fill(1, PATH_SECONDS).Eased(Ease::Linear));
  reveal.Append(Animate(_currentImage).Scale(1, MARKER_SECONDS)).OnComplete([=] {
    callback(chain, expeditionId);
  });
}

void POIGridItem::NextExpedition() {
  if (_model->IsSpecial) Animate(_currentImage).Scale(0, LANDMARK_EXIT_SECONDS).Delay(LANDMARK_EXIT_SECONDS);
  StartNextExpeditionShortly(*this);
}

void StartNextExpeditionShortly(Owner& owner) {
  owner.AfterReal(HANDOVER_SECONDS, [] { ExpeditionsManager::Instance->NextExpedition(); });
}

Routine POIGridItem::ShowNextDelayed() {
  if (IdleSceneBottomDialog::Instance) IdleSceneBottomDialog::Instance->IsEnabled = false;
  co_await Seconds(COMPLETION_DELAY);
  CompleteConfirmation();
}

void POIGridItem::CompleteAnimation() {
  // Set at once and not at the end of the animation, so that being enabled again meanwhile does
  // not start the floating.
  _completed = true;
  Animate(_currentImage).Scale(0, MARKER_SECONDS).Eased(Ease::InBack).OnComplete([this] { DropPin(); });
}

void POIGridItem::DropPin() {
  _currentImage->SetActive(false);
  // The pin drops upright with the sprite "pin1". RotatePin changes it to "pin2" and tilts it once
  // "Appear" has ended.
  Pin->GetNode()->SetLocalRotation(NO_ROTATION);
  Pin->SetActive(true);
  if (_model->IsSpecial) Photo->SetActive(true);
  ZundSpriteManager::Load(Pin, ATLAS, "pin1");
  PinAnimator->Play("Appear");
}

void POIGridItem::RotatePin() {
  ZundSpriteManager::Load(Pin, ATLAS, "pin2");
  Animate(Pin).LocalRotate({0, 0, Rotation}, PIN_TILT_SECONDS);
}

void POIGridItem::FloatingAnimation() {
  if (!IsActiveInHierarchy()) return;
  // Stops an earlier loop first, or two of them would move the same landmark.
  _floatingCo.Stop();
  _floatingCo = Start(FloatingAnimationCo());
}

// Endless until stopped. The random wait of up to a second keeps landmarks enabled together from
// moving in step.
Routine POIGridItem::FloatingAnimationCo() {
  co_await Seconds(Random::Float(0, 1));
  for (bool rising = true;; rising = !rising) {
    // As long as one movement, so each ends about when the next begins: a full rise and fall takes
    // 2 seconds.
    co_await Seconds(FLOAT_SECONDS);
    rising ? FloatTo(18, 0.9f) : FloatTo(8, 1);
  }
}

// Kills the tweens still running, so that two never pull at one node. Height and shadow share
// duration and easing, which keeps them together.
void POIGridItem::FloatTo(float height, float shadowScale) {
  _floatingTween.Kill();
  _floatingTween = Animate(SpecialRT).AnchoredMove({0, height}, FLOAT_SECONDS).Eased(Ease::InOutQuad);
  _shadowTween.Kill();
  _shadowTween = Animate(Shadow).Scale(shadowScale, FLOAT_SECONDS).Eased(Ease::InOutQuad);
}

}  // namespace Zund
