#pragma once

#include "game/expeditions/map/poi_model.h"

namespace Engine {
class Animator;
class Image;
}  // namespace Engine

namespace Zund {

// The path that leads to a point of the map; its fill is how much of it is drawn.
class PathMapGridItem final : public Component {
 public:
  static void Describe(Fields<PathMapGridItem>& fields);

  Ref<Image> Path;

 private:
  void OnCreate() override;

  // When given, the path is laid from there to where it stands, so moving a point moves its paths.
  Ref<Node> From;
  float Gap = 50;
};

// One point of the world map: a marker while it lies ahead, a pin once it is completed.
class POIGridItem final : public Component {
 public:
  using RevealCallback = std::function<void(POIList chain, int expeditionId)>;

  static void Describe(Fields<POIGridItem>& fields);
  static inline Event<POIModel> OnPOIEnabled;

  // A `known` point is shown though it is not completed; an `updating` one waits for EnableAnimation.
  void Populate(std::shared_ptr<POIModel> model, bool known, bool updating);
  int ReferencedId() const { return _model ? _model->ReferencedId : 0; }
  bool IsPointOf(int expeditionId) const { return _model && _model->IsPointOf(expeditionId); }

  // Animations
  // Draws the path and pops the marker up, then hands the two values on.
  void EnableAnimation(POIList chain, int expeditionId, RevealCallback callback);
  // The pointer is on its way here: the next expedition starts shortly.
  void NextExpedition();
  void CompleteConfirmation() { CompleteAnimation(); }
  // Turns the marker into a pin.
  void CompleteAnimation();
  void RotatePin();
  void FloatingAnimation();

  void EnablePath() { SetPathFill(1); }
  void HidePath() { SetPathFill(0); }

  // The POIModel that it shows.
  int Id = 0;
  Ref<Node> PointerPos;

 private:
  void OnEnable() override;
  void SetPathFill(float fill);
  void DropPin();
  Routine ShowNextDelayed();
  Routine FloatingAnimationCo();
  void FloatTo(float height, float shadowScale);

  Ref<Node> Content;
  Ref<Node> NormalImage;
  Ref<Node> SpecialImage;
  Ref<Node> SpecialRT;
  Ref<Node> Shadow;
  Ref<Image> Pin;
  Ref<Animator> PinAnimator;
  // The resting pin's tilt.
  float Rotation = 0;
  Ref<Image> Photo;
  Ref<Image> ArtifactSticker;
  Ref<PathMapGridItem> Path;

  std::shared_ptr<POIModel> _model;
  bool _completed = false;
  bool _justCompleted = false;
  Ref<Node> _currentImage;
  RoutineHandle _floatingCo;
  Tween _floatingTween;
  Tween _shadowTween;
};

// Passes the end of the pin's "Appear" animation on to its point.
class MapPin final : public Component {
 public:
  static void Describe(Fields<MapPin>& fields);

 private:
  void OnAppearEnded();
};

// Starts the next expedition once the pointer has had time to arrive.
void StartNextExpeditionShortly(Owner& owner);

}  // namespace Zund
